#include "desktop/Program.h"

#include "engine/base/Guard.h"

#include <QDeadlineTimer>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace vx {

namespace {

/// Only a failing test waits this long.
constexpr int PATIENCE_MS = 90'000;
constexpr qsizetype OUTPUT_IN_A_FAILURE = 6'000;

} // namespace

Program::Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment,
                 Orphaned orphaned) {
    // In the test's own group, a program that the test has paused would be hung up, and would die, as soon as that
    // group lost its last link to the session: the kernel hangs up an orphaned group that holds a stopped process. In a
    // group of its own it hangs on the test, so it goes when the test goes, however the test ends. The death signal
    // comes when the thread that started the program ends; the tests start them all on their main thread.
    const pid_t test = ::getpid();
    const int deathSignal = orphaned == Orphaned::Killed ? SIGKILL : SIGTERM;
    process.setChildProcessModifier([test, deathSignal] {
        ::setpgid(0, 0);
        if (::prctl(PR_SET_PDEATHSIG, deathSignal) != 0 || ::getppid() != test)
            ::_exit(EXIT_FAILURE);
    });
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    if (!process.waitForStarted(PATIENCE_MS))
        fail("did not start");
}

Program::~Program() {
    setPaused(false);
    process.terminate();
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(PATIENCE_MS)) {
        process.kill();
        process.waitForFinished();
    }
}

QByteArray Program::awaitOutput(const QByteArray& text) {
    for (const QDeadlineTimer deadline(PATIENCE_MS);;) {
        const qsizetype start = output().indexOf(text, awaitedUpTo);
        const qsizetype rest = start + text.size();
        if (const qsizetype lineEnd = start < 0 ? -1 : printed.indexOf('\n', rest); lineEnd >= 0) {
            awaitedUpTo = lineEnd;
            return printed.sliced(rest, lineEnd - rest);
        }
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
            fail("did not print " + text);
    }
}

const QByteArray& Program::output() {
    return printed += process.readAll();
}

void Program::setPaused(bool paused) {
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), paused ? SIGSTOP : SIGCONT);
}

int Program::exitCode() {
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(PATIENCE_MS))
        fail("did not end");
    if (process.exitStatus() != QProcess::NormalExit)
        fail("crashed");
    return process.exitCode();
}

int Program::terminate() {
    process.terminate();
    return exitCode();
}

bool Program::endsWithin(std::chrono::milliseconds time) {
    process.terminate();
    return process.waitForFinished(int(time.count())) || process.state() == QProcess::NotRunning;
}

void Program::fail(const QString& problem) {
    throw Error(process.program() + ' ' + problem + ". It last printed:\n" + output().right(OUTPUT_IN_A_FAILURE));
}

} // namespace vx

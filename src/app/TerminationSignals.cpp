#include "app/TerminationSignals.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace vx {

namespace {

constexpr std::array SIGNALS{SIGTERM, SIGINT};
/// How long the event loop has to come round and the program to end as it normally does.
constexpr unsigned GRACE_SECONDS = 3;

// A signal handler may do little more than write to a pipe, and can only reach it through a global.
volatile std::sig_atomic_t writingEnd = -1;
volatile std::sig_atomic_t received = 0;

void wakeEventLoop(int signal) {
    const int errorOfInterruptedCode = errno;
    received = signal;
    [[maybe_unused]] const auto written = ::write(writingEnd, "!", 1);
    // The event loop may never come round: the window's thread may wait for a file, the display or a thread that will
    // never answer. The signal then has the effect that it would have had without this handler.
    ::alarm(GRACE_SECONDS);
    errno = errorOfInterruptedCode;
}

void endForGood(int) {
    std::signal(received, SIG_DFL);
    std::raise(received);
}

} // namespace

TerminationSignals::TerminationSignals() {
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writingEnd = ends[1];
    notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    std::signal(SIGALRM, endForGood);
    for (const int signal : SIGNALS)
        std::signal(signal, wakeEventLoop);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier)
        return;
    for (const int signal : SIGNALS)
        std::signal(signal, SIG_DFL);
    notifier.reset();
    for (const int end : ends)
        ::close(end);
}

} // namespace vx

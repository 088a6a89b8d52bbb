#pragma once

#include <QProcess>

#include <chrono>

namespace vx {

/// A child process whose output is collected, in a process group of its own. It ends with this object at the latest,
/// and with the test's process however that ends.
class Program {
public:
    /// How the program ends when the test's process ends before this object does.
    enum class Orphaned {
        /// Killed, which also ends a program that the test has paused.
        Killed,
        /// Terminated, so that a program that is never paused may tidy up as it ends.
        Terminated,
    };

    Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment,
            Orphaned orphaned = Orphaned::Killed);
    ~Program();

    /// Waits for the text on either output, after whatever was awaited before, and gives the rest of its line. Throws
    /// with the last of the output when it does not come.
    QByteArray awaitOutput(const QByteArray& text);
    /// Whether `awaitOutput` would find the text without waiting.
    bool hasPrinted(const QByteArray& text) { return output().indexOf(text, awaitedUpTo) >= 0; }
    const QByteArray& output();

    void setPaused(bool paused);
    qint64 processId() const { return process.processId(); }

    /// Waits for the program's own end. Throws when it crashes or goes on running.
    int exitCode();
    /// Sends SIGTERM first.
    int terminate();
    /// Sends SIGTERM and tells whether the program has ended, by itself or by the signal, within the time.
    bool endsWithin(std::chrono::milliseconds time);

private:
    [[noreturn]] void fail(const QString& problem);

    QProcess process;
    QByteArray printed;
    qsizetype awaitedUpTo = 0;
};

} // namespace vx

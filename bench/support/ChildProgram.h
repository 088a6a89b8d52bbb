#pragma once

#include <QElapsedTimer>
#include <QProcess>

#include <optional>

namespace vx {

/// Not a number where the system does not tell.
double residentMegabytesOf(qint64 processId);

/// One of the programs beside the benchmark ("vantorix", "practice-server", "bare-window"), running for as long as this
/// object exists.
class ChildProgram {
public:
    explicit ChildProgram(const QString& name, const QStringList& arguments = {});
    ~ChildProgram();

    /// Waits for a text on either output, and gives the milliseconds from the start; none when it does not come.
    std::optional<double> millisecondsUntil(const QByteArray& text);
    const QByteArray& output() const { return printed; }

    double residentMegabytes() const { return residentMegabytesOf(process.processId()); }

private:
    QProcess process;
    QElapsedTimer sinceStart;
    QByteArray printed;
};

} // namespace vx

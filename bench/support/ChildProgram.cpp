/*
 * Starts a program from the application's own directory, times how long it takes to print a given
 * text, and reads a process's resident memory from Linux's /proc.
 */
#include "ChildProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace vx {

ChildProgram::ChildProgram(const QString& name, const QStringList& arguments) {
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Started before the process, so that launching it counts too.
    sinceStart.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
}

ChildProgram::~ChildProgram() {
    process.terminate();
    process.waitForFinished();
}

std::optional<double> ChildProgram::millisecondsUntil(const QByteArray& text) {
    while (!printed.append(process.readAll()).contains(text)) {
        // Fails when the program ends or stays silent for QProcess's default timeout.
        if (!process.waitForReadyRead())
            return std::nullopt;
    }
    return double(sinceStart.nsecsElapsed()) / 1e6;
}

double residentMegabytesOf(qint64 processId) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return qQNaN();
    // The kernel reports kB: 51200 becomes 50 MB.
    return QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(QString(status.readAll())).captured(1).toDouble() / 1024;
}

} // namespace vx

/*
 * Formats Qt's messages, masks the secrets in them and writes them to stderr. routeQtMessages
 * chooses between two handlers, and the quiet one drops what isHarmlessWarning recognises before
 * it passes the rest to the same masking.
 */
#include "app/QuietWarnings.h"

#include "engine/base/Secrets.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QString>
#include <QThread>

#include <cstdio>

namespace vx {

namespace {

void writeMasked(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString line = qFormatLogMessage(type, context, message);
    // Pictures are decoded on other threads, which must not reach the remembered secrets of the main one.
    const QCoreApplication* application = QCoreApplication::instance();
    // Before the application object exists there is no thread to compare with, so the caller
    // counts as the main one.
    const bool isMainThread = !application || QThread::currentThread() == application->thread();
    std::fprintf(stderr, "%s\n", qUtf8Printable(isMainThread ? Secrets::redact(line) : Secrets::redactNamed(line)));
}

void writeMaskedUnlessHarmless(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isHarmlessWarning(context, message))
        writeMasked(type, context, message);
}

} // namespace

bool isHarmlessWarning(const QMessageLogContext& context, const QString& message) {
    const QString text = message.trimmed();
    const QLatin1String category(context.category ? context.category : "");
    // Both halves must match here, so that other QStandardPaths warnings still get through.
    return (text.startsWith("QStandardPaths: ") && text.contains("XDG_RUNTIME_DIR")) ||
           text.startsWith("PulseAudioService: ") || category.startsWith(QLatin1String("qt.multimedia.pulseaudio")) ||
           text.startsWith("OpenType support missing for ");
}

void routeQtMessages(HarmlessWarnings harmless) {
    // The handler holds for the whole process, and the last call decides which one is in force.
    qInstallMessageHandler(harmless == HarmlessWarnings::Quiet ? writeMaskedUnlessHarmless : writeMasked);
}

} // namespace vx

#include "app/QuietWarnings.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>

namespace vx {

namespace {

void writeUnlessHarmless(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isHarmlessWarning(context, message))
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool isHarmlessWarning(const QMessageLogContext& context, const QString& message) {
    const QString text = message.trimmed();
    const QLatin1String category(context.category ? context.category : "");
    return (text.startsWith("QStandardPaths: ") && text.contains("XDG_RUNTIME_DIR")) ||
           text.startsWith("PulseAudioService: ") || category.startsWith(QLatin1String("qt.multimedia.pulseaudio")) ||
           text.startsWith("OpenType support missing for ");
}

void keepHarmlessWarningsQuiet() {
    qInstallMessageHandler(writeUnlessHarmless);
}

} // namespace vx

#include "Figures.h"

#include <QGuiApplication>
#include <QTemporaryDir>

/// The figures, and the programs that they start, run without a display on the software renderer unless
/// `QT_QPA_PLATFORM` names another platform, and never see the user's own files or keyring.
int main(int argc, char** argv) {
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(folder, home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const QGuiApplication application(argc, argv);
    return vx::runFigures() ? 0 : 1;
}

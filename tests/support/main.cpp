#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// Every test program runs without a display and with XDG folders of its own, so that it touches nothing of the user's.
int main(int argc, char** argv) {
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VX_TEST_PLATFORM", "offscreen").toUtf8());

    testing::InitGoogleMock(&argc, argv);
    // A test that asks for the GPU renderer needs what the client's `prepareGraphics` gives it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, qEnvironmentVariableIsSet("QSG_RHI_BACKEND"));
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

#include "engine/render/Renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>

namespace vx {

namespace {

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)

/// Asked first, because merely loading an emulated driver costs time and memory for good.
bool hasGraphicsDevice() {
    return !QDir("/dev/dri").isEmpty(QDir::System | QDir::Files) || QFile::exists("/dev/nvidiactl") ||
           QFile::exists("/dev/dxg");
}

bool hasHardwareOpenGl() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QString driver = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return !driver.contains(QRegularExpression("llvmpipe|softpipe|swrast|SwiftShader|Software Rasterizer"));
}

#else

bool hasGraphicsDevice() {
    return true;
}

bool hasHardwareOpenGl() {
    return true;
}

#endif

bool isChosenByUser() {
    return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
}

bool hasRealGpu() {
    return QGuiApplication::platformName() != "offscreen" && hasGraphicsDevice() && hasHardwareOpenGl();
}

} // namespace

void prepareGraphics() {
    // Qt waits 5 ms after a request for a frame, so that the events of the moment come first. The stage already gathers
    // its changes into one request a frame, so any wait only makes every frame that much later.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Set here, before any thread of the program reads the environment: changing it later races with their reads.
    qputenv("QSG_RENDER_LOOP", "basic");
    const bool wantsSoftware = qgetenv("QT_QUICK_BACKEND") == "software";
    if (!wantsSoftware && (isChosenByUser() || hasGraphicsDevice()))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void chooseRenderer() {
    // Qt keeps the choice for the life of the process and objects to a second one.
    [[maybe_unused]] static const bool chosen = [] {
        if (qgetenv("QSG_RENDER_LOOP") != "basic")
            qputenv("QSG_RENDER_LOOP", "basic");
        if (!isChosenByUser() && !hasRealGpu())
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
}

bool drawsInSoftware(const QQuickWindow& window) {
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace vx

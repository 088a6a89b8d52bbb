#include "app/CommandLine.h"
#include "app/MemoryLimits.h"
#include "app/QuietWarnings.h"
#include "app/TerminationSignals.h"
#include "app/Wiring.h"
#include "client/config/Language.h"
#include "client/config/LaunchOptions.h"
#include "client/session/FakeData.h"
#include "client/session/TcpStream.h"
#include "engine/base/Guard.h"
#include "engine/base/RunAhead.h"
#include "engine/base/Runtime.h"
#include "engine/base/Secrets.h"
#include "engine/base/SystemClock.h"
#include "engine/display/Png.h"
#include "engine/display/PngDecoder.h"
#include "engine/net/NetworkTransport.h"
#include "engine/net/Package.h"
#include "engine/platform/SystemServices.h"
#include "engine/platform/WarmUp.h"
#include "engine/render/RenderEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QPixmap>
#include <QProcess>

#include <cstdlib>
#include <future>
#include <iostream>
#include <optional>
#include <span>

using namespace vx;

namespace {

constexpr int EXIT_BAD_USAGE = 2;
constexpr const char* QUERY_VARIABLE = "VANTORIX_QUERY";

QString packageFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/vantorix");
}

void installSurroundings(const CommandLine& options) {
    Runtime::install<Clock, SystemClock>();
    installSystemServices(DeviceFacts::ofThisDevice(options.startParameters));
    Runtime::install<Package>(packageFolder(), options.overlayFolder);
    if (options.offline)
        return FakeData::install();
    Runtime::install<HttpTransport, NetworkTransport>();
    Runtime::install<ByteStreams, TcpStreams>();
}

/// Read by the client's own decoder, which spares the start Qt's search through its picture plug-ins, and on a thread
/// of its own, since nothing on the way to the first screen needs it.
std::future<QImage> decodeWindowIcon() {
    QByteArray file;
    try {
        file = Package::Obj().read("assets/x2/icon.png");
    } catch (const Error&) {
        return {};
    }
    return runAhead([file] {
        try {
            return decodePng(file, inspectPng(file).size);
        } catch (const Error&) {
            return QImage();
        }
    });
}

/// The window shows the icon once it has drawn.
void setWindowIconWhenDrawn(std::future<QImage> icon, Lifetime& lifetime) {
    auto pending = std::make_shared<std::future<QImage>>(std::move(icon));
    RenderEngine::Obj().frameDrawn.connect(lifetime, [pending, &lifetime] {
        lifetime.end();
        if (pending->valid())
            QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(pending->get())));
    });
}

void restart(const QString& pageQuery) {
    qputenv(QUERY_VARIABLE, pageQuery.toUtf8());
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)))
        QCoreApplication::exit(EXIT_SUCCESS);
}

/// Qt aborts, and leaves a core, when it finds no display to connect to. A platform that the user names, such as the
/// offscreen one of the tests, is Qt's to judge.
std::optional<QString> lackOfDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return std::nullopt;
    }
    return "no display to show Vantorix on: DISPLAY and WAYLAND_DISPLAY are unset";
}

/// Ends at once: a pool with a thread that never started would wait for it at the end.
[[noreturn]] void endForLackOfMemory() {
    std::cerr << "vantorix: " << lackOfMemory().toStdString() << '\n' << std::flush;
    std::_Exit(EXIT_FAILURE);
}

/// Short of threads, the client ends, or goes without the system's proxy library, which starts helpers of its own and
/// crashes when it cannot; and so without a proxy that only the desktop's settings name.
void settle(QtThreadStart& threads) {
    switch (threads.outcome()) {
    case QtThreads::Missing:
        endForLackOfMemory();
    case QtThreads::StartedSome:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        break;
    case QtThreads::Started:
        break;
    }
}

/// Qt's threads are counted once the window has drawn, or has had its first event, whichever comes first: by then
/// they have long been running, and the first frame does not wait for them.
void settleWhenShown(QtThreadStart& threads, Lifetime& lifetime) {
    const auto count = [&threads, &lifetime] {
        lifetime.end();
        settle(threads);
    };
    RenderEngine::Obj().frameDrawn.connect(lifetime, count);
    Clock::Obj().after(lifetime, 0ms, count);
}

int run(const CommandLine& options, QtThreadStart& threads) {
    const TerminationSignals terminationSignals;
    const Runtime runtime;
    installSurroundings(options);
    std::future<QImage> icon = decodeWindowIcon();
    Window window(options.windowSize.value_or(QSize()));
    Lifetime awaitingIcon;
    setWindowIconWhenDrawn(std::move(icon), awaitingIcon);

    Lifetime running;
    // The same languages as Qt's own translations would take, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    const QString language = Language::firstOwnLanguage(QLocale::system().uiLanguages());
    Preloader& host = startClient(options.pageQuery, options.startParameters, language);
    host.restartRequested.connect(running, [&] { restart(options.pageQuery); });
    host.quitRequested.connect(running, [] { QCoreApplication::exit(EXIT_FAILURE); });
    window.show();
    Lifetime countingThreads;
    settleWhenShown(threads, countingThreads);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (const auto problem = prepareForTheMemoryLimit()) {
        std::cerr << "vantorix: " << problem->toStdString() << '\n';
        return EXIT_FAILURE;
    }
    // Read before Qt starts, so that help and usage need no display.
    QStringList arguments;
    for (const char* argument : std::span(argv, argc).subspan(std::min(argc, 1)))
        arguments << QString::fromLocal8Bit(argument);
    CommandLine options;
    try {
        options = CommandLine::parse(arguments, qEnvironmentVariable(QUERY_VARIABLE));
    } catch (const Error& error) {
        std::cerr << "vantorix: " << error.what() << "\n\n" << CommandLine::usage().toStdString();
        return EXIT_BAD_USAGE;
    }
    if (options.wantsHelp) {
        std::cout << CommandLine::usage().toStdString();
        return EXIT_SUCCESS;
    }

    if (const auto problem = lackOfDisplay()) {
        std::cerr << "vantorix: " << problem->toStdString() << '\n';
        return EXIT_FAILURE;
    }

    // The query may hold a token, which a browser that the client starts has no business inheriting.
    qunsetenv(QUERY_VARIABLE);
    const bool isVerbose = LaunchOptions('?' + options.pageQuery, options.startParameters).isVerbose();
    routeQtMessages(isVerbose ? HarmlessWarnings::Shown : HarmlessWarnings::Quiet);
    QCoreApplication::setApplicationName("vantorix");
    QGuiApplication::setDesktopFileName("vantorix");
    prepareGraphics();
    WarmUp fonts;
    const QGuiApplication application(argc, argv);
    const std::future<void> fontsRead = fonts.readFamilies();
    QtThreadStart threads;
    if (threads.hasNoRoom()) {
        // The thread that reads the fonts may hold the last place, which it gives up once they are read.
        fontsRead.wait();
        threads = QtThreadStart();
    }
    if (threads.hasNoRoom())
        endForLackOfMemory();
    if (isVerbose)
        Secrets::compileAhead();
    try {
        const int status = run(options, threads);
        // Qt's end would wait for the threads that never started.
        if (threads.outcome() == QtThreads::StartedSome)
            std::_Exit(status);
        return status;
    } catch (const std::bad_alloc&) {
        endForLackOfMemory();
    } catch (const std::exception& error) {
        std::cerr << "vantorix: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

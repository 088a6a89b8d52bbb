#include "desktop/DesktopTest.h"

#include "engine/base/Numbers.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vx {

namespace {

constexpr QSize SCREEN{1024, 768};

QString builtProgram(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

} // namespace

double differenceOf(const QImage& one, const QImage& other) {
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differing += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 24;
    }
    return double(differing) / (one.width() * one.height());
}

DesktopTest::DesktopTest() {
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(folder, home.path());
    // With no bus to reach, the client cannot get at the user's keyring.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_SCALE_FACTOR", "1");
    environment.insert("no_proxy", "*");
    // Whatever the programs keep for a while, such as the sound system's runtime folder, goes with the test.
    environment.insert("TMPDIR", home.path());

    // Xvfb picks a free display and prints its number when it is ready. It keeps a lock and a socket in /tmp, which it
    // removes as it ends when it is asked to.
    display.emplace(
        "sh",
        QStringList{"-c",
                    "exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 1024x768x24 -fbdir \"$HOME\" 2>/dev/null"},
        environment, Program::Orphaned::Terminated);
    environment.insert("DISPLAY", ':' + display->awaitOutput(""));
}

void DesktopTest::startServer(const QStringList& arguments) {
    server.emplace(builtProgram("practice-server"), QStringList{"--overlay", overlay.path()} + arguments, environment);
    if (!waitUntil([this] { return QFile::exists(overlay.path() + "/authenticateConfig.json"); }))
        throw Error("the practice server did not start: " + server->output());
}

Program& DesktopTest::startClient(const QString& moreQuery) {
    return start(client, moreQuery);
}

Program& DesktopTest::startSecondClient(const QString& moreQuery) {
    return start(secondClient, moreQuery);
}

Program& DesktopTest::start(std::optional<Program>& slot, const QString& moreQuery) {
    slot.emplace(
        builtProgram("vantorix"),
        QStringList{"--overlay", overlay.path(), "--size", "1024x768", "--query", "p2pVerbose=1&lang=en&" + moreQuery},
        environment);
    slot->awaitOutput("Screen drawn");
    windows[slot->processId()] = xdotool(
        {"search", "--sync", "--all", "--onlyvisible", "--pid", numberText(slot->processId()), "--name", "^Vantorix$"});
    bringToFront(*slot);
    return *slot;
}

void DesktopTest::bringToFront(const Program& program) {
    // There is no window manager to place the window and hand it the keyboard.
    window = windows.at(program.processId());
    xdotool({"windowmove", window, "0", "0", "windowraise", window, "windowfocus", "--sync", window});
}

void DesktopTest::placeWindow() {
    // A wrapper may run the client under another process id, so the window is found by its title alone.
    windows[client->processId()] = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vantorix$"});
    bringToFront(*client);
}

Program& DesktopTest::launch(const QStringList& arguments, const QStringList& wrapper) {
    if (wrapper.isEmpty())
        return client.emplace(builtProgram("vantorix"), arguments, environment);
    return client.emplace(wrapper.first(), wrapper.sliced(1) + QStringList{builtProgram("vantorix")} + arguments,
                          environment);
}

void DesktopTest::click(QPointF place) {
    const QPoint pixel = place.toPoint();
    xdotool({"mousemove", numberText(pixel.x()), numberText(pixel.y()), "click", "1"});
}

void DesktopTest::clickUntil(QPointF place, const QByteArrayList& texts) {
    const auto isLogged = [this](const QByteArray& text) { return client->hasPrinted(text); };
    const bool wasAnswered = waitUntil([&] {
        if (std::ranges::any_of(texts, isLogged))
            return true;
        click(place);
        return false;
    });
    if (!wasAnswered)
        throw Error("no click led to " + texts.join(" or ") + ":\n" + client->output().right(2000));
}

void DesktopTest::wheel(QPointF place, int notches) {
    // X has a button for each way of the wheel: 4 turns it up, 5 down.
    const QPoint pixel = place.toPoint();
    xdotool({"mousemove", numberText(pixel.x()), numberText(pixel.y()), "click", "--repeat",
             numberText(std::abs(notches)), notches > 0 ? "4" : "5"});
}

void DesktopTest::type(const QString& text) {
    xdotool({"type", "--", text});
}

void DesktopTest::pressKey(const QString& key) {
    xdotool({"key", key});
}

void DesktopTest::setWindowShown(bool shown) {
    xdotool({shown ? "windowmap" : "windowunmap", "--sync", window});
}

void DesktopTest::cutClientsConnection() {
    static const QRegularExpression socketPort(R"(socket port (\d+))");
    static const QRegularExpression socketCookie(R"(\bsk:(\w+))");
    const QString port = socketPort.match(QString::fromUtf8(server->output())).captured(1);
    // The filter finds the client's end alone: the server's has the port as its source. Each socket is listed with a
    // cookie that no later one gets, not even the one that the client may open at once to mend the cut.
    const QStringList clientsEnd{"--tcp", "--numeric", "--no-header", "--extended", "state", "established",
                                 "dst",   "127.0.0.1", "dport",       "=",          port};
    Program killing("ss", QStringList{"--kill"} + clientsEnd, environment);
    const bool hasRun = killing.exitCode() == 0;
    const QByteArray killed = killing.output();
    const QByteArray cookie = socketCookie.match(QString::fromUtf8(killed)).captured(1).toUtf8();
    // ss lists what it is to kill also where it may not, and may say nothing of that: the cut is made when the
    // socket is gone.
    Program listing("ss", clientsEnd, environment);
    if (!hasRun || cookie.isEmpty() || listing.exitCode() != 0 || listing.output().contains("sk:" + cookie + ' '))
        throw Error("ss did not cut the client's connection to port " + port +
                    ", which takes an administrator or a network of the test's own:\n" + killed + listing.output());
}

void DesktopTest::cutClientsConnectionAndAwaitTheTable() {
    cutClientsConnection();
    client->awaitOutput("The connection failed");
    client->awaitOutput(sent("authenticationIn"));
    client->awaitOutput(received("tableReconnectMessage"));
}

QImage DesktopTest::screen() const {
    // The pixels are the end of the file in which Xvfb keeps its screen.
    QFile dump(home.path() + "/Xvfb_screen0");
    QImage image(SCREEN, QImage::Format_RGB32);
    if (!dump.open(QIODevice::ReadOnly) || !dump.seek(dump.size() - image.sizeInBytes()))
        throw Error("cannot read " + dump.fileName());
    dump.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
    return image;
}

QByteArray DesktopTest::xdotool(const QStringList& arguments) {
    Program tool("xdotool", arguments, environment);
    if (tool.exitCode() != 0)
        throw Error("xdotool " + arguments.join(' ') + " failed: " + tool.output());
    return tool.output().trimmed();
}

} // namespace vx

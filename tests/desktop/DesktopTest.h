#pragma once

#include "desktop/Program.h"
#include "support/Printers.h"
#include "support/ScratchFolder.h"

#include <QImage>

#include <gmock/gmock.h>

namespace vx {

/// How the client logs a message that it has got, and a request.
inline QByteArray received(const QByteArray& code) {
    return R"("messageCode":")" + code + '"';
}

inline QByteArray sent(const QByteArray& request) {
    return R"(SEND    >> [")" + request + '"';
}

/// The share of the pixels whose brightness clearly differs.
double differenceOf(const QImage& one, const QImage& other);

/// The base of tests of the real program: an X server of its own, the practice server, and real clicks and keys.
/// The window is 1024 by 768, so its places are those of a `ScriptedClient`'s stage.
class DesktopTest : public testing::Test {
protected:
    DesktopTest();

    /// The client finds it through the overlay.
    void startServer(const QStringList& arguments = {});
    /// Starts the client in English with its debug log on, waits until it has drawn its first screen, and brings it to
    /// the front.
    Program& startClient(const QString& moreQuery = {});
    /// The same for a second client beside the first, on the same home.
    Program& startSecondClient(const QString& moreQuery = {});
    /// The clicks and keys go to its window from now on.
    void bringToFront(const Program& program);
    /// Starts it with nothing but these arguments, behind the wrapper command if one is given, and waits for nothing.
    Program& launch(const QStringList& arguments, const QStringList& wrapper = {});
    /// Waits for the window of the client that `launch` started, puts it where a `ScriptedClient`'s stage would be and
    /// gives it the keyboard.
    void placeWindow();

    void click(QPointF place);
    /// Clicks again and again, for a button that may still be on its way in, until the client logs one of the texts.
    void clickUntil(QPointF place, const QByteArrayList& texts);
    /// Turns the mouse wheel over the place by notches: up for a positive count, down for a negative one.
    void wheel(QPointF place, int notches);
    void type(const QString& text);
    /// A key by its X name, such as "Return".
    void pressKey(const QString& key);
    void setWindowShown(bool shown);
    /// Has the system destroy the client's end of its connection to the practice server, as a network that fails does.
    /// The server hears it as a reset.
    void cutClientsConnection();
    /// The same at a table, and waits until the client has won its seat back.
    void cutClientsConnectionAndAwaitTheTable();
    /// What the X server shows.
    QImage screen() const;

    /// The user's files; they last over several starts of the client.
    ScratchFolder home;
    ScratchFolder overlay;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<Program> display;
    std::optional<Program> server;
    std::optional<Program> client;
    std::optional<Program> secondClient;

private:
    Program& start(std::optional<Program>& slot, const QString& moreQuery);
    QByteArray xdotool(const QStringList& arguments);

    std::map<qint64, QString> windows;
    QString window;
};

} // namespace vx

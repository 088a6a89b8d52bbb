/*
 * Shows real pages in a web view and judges them by the colours in the grabbed window and by the
 * requests that a local server receives. The server lives in the test's own thread, so it answers
 * only while a wait runs the event loop. Loading, painting and history changes arrive at different
 * times, so each is waited for separately.
 */
#include "engine/render/WebView.h"

#include "WindowFixture.h"
#include "support/ChildTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vx {
namespace {

/// Serves "/rrggbb" as a page of that colour, all of which is a link to a blue one.
class ColorPages {
public:
    ColorPages() {
        // Without a port given, the system picks a free one, which address() then reads back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    QString address(const QString& color) const {
        return QString("http://127.0.0.1:%1/%2").arg(server.serverPort()).arg(color);
    }

    QStringList requested;

private:
    void answer(QTcpSocket& socket) {
        // From "GET /ff0000 HTTP/1.1" the second word is "/ff0000", and dropping the slash leaves
        // the colour. A request without a second word gives an empty colour instead of an access
        // out of range.
        const QByteArray color = socket.readAll().split(' ').value(1).mid(1);
        requested << color;
        socket.write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<body style='background:#" + color +
                     "'><a href='/0000ff' style='position:fixed;inset:0'></a>");
        // The reply states no length, so closing the connection marks its end. Bytes still waiting
        // are written first.
        socket.disconnectFromHost();
    }

    QTcpServer server;
};

class WebViewTest : public WindowFixture {
protected:
    bool comesToShow(Rgb color, QPoint at = {200, 200}) {
        // The mask drops the alpha, so the pixel compares with a plain 0xRRGGBB value.
        return waitUntil([&] { return (window.grab().pixel(at) & 0xFFFFFF) == color; });
    }
};

TEST_F(WebViewTest, ShowsAPageInItsBoxAndWalksItsHistory) {
    if (ranInChild({}, {"QTWEBENGINE_DISABLE_SANDBOX=1", "ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0"}))
        return;

    ColorPages pages;
    stage.setColor(0x123456);
    auto view = WebView::create(400, 250);
    ASSERT_TRUE(view);
    bool backButtonShows = false;
    view->historyChanged.connect(lifetime, [&] { backButtonShows = view->canGoBack(); });
    view->setY(50);
    root.addChild(view);

    EXPECT_FALSE(view->loadURL("file:///etc/passwd"));
    view->loadURL(pages.address("ff0000"));
    ASSERT_TRUE(comesToShow(0xFF0000));
    // The view begins at y = 50, so row 49 is the last that must still show the stage.
    EXPECT_TRUE(comesToShow(0x123456, {200, 49}));
    EXPECT_FALSE(backButtonShows);

    // A page takes input only some time after it is first seen.
    ASSERT_TRUE(waitUntil(
        [&] {
            click({200, 200});
            runEventsFor(300ms);
            return pages.requested.contains("0000ff");
        },
        10s));
    ASSERT_TRUE(comesToShow(0x0000FF));
    EXPECT_TRUE(waitUntil([&] { return backButtonShows; }));
    view->goBack();
    ASSERT_TRUE(comesToShow(0xFF0000));
    EXPECT_TRUE(waitUntil([&] { return view->canGoForward() && !backButtonShows; }));

    // The red page was requested before, so without clearing the list the wait would succeed at
    // once.
    pages.requested.clear();
    view->reload();
    EXPECT_TRUE(waitUntil([&] { return pages.requested.contains("ff0000"); }));

    view->removeFromParent();
    EXPECT_TRUE(comesToShow(0x123456));
    guarded([&] { view.reset(); });
}

TEST_F(WebViewTest, ThereIsNoneWhereTheBrowserEngineWouldEndTheProcess) {
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    EXPECT_EQ(WebView::create(400, 300), nullptr);
    // Library paths hold for the whole process, so they are put back for later tests. The check
    // above does not end the test when it fails, so this line is still reached.
    QCoreApplication::setLibraryPaths(pluginFolders);
}

} // namespace
} // namespace vx

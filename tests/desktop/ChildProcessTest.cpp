#include "desktop/DesktopTest.h"
#include "support/ChildTest.h"
#include "support/EventLoop.h"

#include <QTcpSocket>

#include <unistd.h>

#include <csignal>
#include <iostream>

namespace vx {
namespace {

using namespace testing;

/// Whether a process of that id runs, as opposed to being gone or a zombie.
bool isRunning(qint64 processId) {
    QFile status(QString("/proc/%1/stat").arg(processId));
    // The state follows the name, which is in brackets.
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

/// Whether a website on that port answers a request.
bool answers(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected() || socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") < 0)
        return false;
    QByteArray reply;
    while (!reply.contains("\r\n") && socket.waitForReadyRead())
        reply += socket.readAll();
    return reply.startsWith("HTTP/1.1 ");
}

TEST_F(DesktopTest, APausedServerLivesOnWhenTheTestsGroupLosesItsLastLinkToTheSession) {
    // In a session of its own, behind a shell that this run ends. The pipe through cat keeps the output open to its
    // end.
    if (ranInChild({"setsid", "--wait", "sh", "-c", R"(sh -c '"$@" & wait' sh "$@" | cat)", "sh"}))
        return;
    // The shell is the only link of this process's group to the session.
    ASSERT_EQ(::setpgid(0, 0), 0);
    // Then the group's hangup, if it comes, does not end the test before it can tell what became of the server.
    std::signal(SIGHUP, [](int) {});
    startServer();
    const quint16 port = server->awaitOutput("on http://127.0.0.1:").split(',').front().toUShort();

    server->setPaused(true);
    const pid_t link = ::getppid();
    ASSERT_EQ(::kill(link, SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return ::getppid() != link; }));
    server->setPaused(false);

    EXPECT_TRUE(answers(port)) << server->output().toStdString();
}

TEST_F(DesktopTest, TheProgramsOfATestEndWhenItsProcessIsKilled) {
    if (!inChildTest()) {
        Program test("env", childTestCommand(), environment);
        const qint64 server = test.awaitOutput("The practice server runs as ").toLongLong();
        EXPECT_TRUE(waitUntil([&] { return !isRunning(server); })) << test.output().toStdString();
        if (isRunning(server))
            ::kill(pid_t(server), SIGKILL);
        return;
    }
    startServer();
    std::cout << "The practice server runs as " << server->processId() << std::endl;
    ::kill(::getpid(), SIGKILL);
}

} // namespace
} // namespace vx

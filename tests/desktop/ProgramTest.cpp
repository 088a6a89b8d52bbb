/*
 * Runs the real program from its start to its exit code: a login, the system's language, alerts
 * and scrolling, a lost server, the command line, broken files, too few threads and a blocked
 * start. Where a window matters, a `ScriptedClient` in the test process supplies places to click
 * or the picture to expect. `startClient` gives a client with a debug log to wait on, while
 * `launch` waits for nothing, so the tests that use it watch the screen, a message or the exit
 * code. Each `launch` puts its program into `client`, which the checks after it read.
 */
#include "desktop/DesktopTest.h"
#include "engine/display/Painter.h"
#include "support/ChildTest.h"
#include "support/EventLoop.h"
#include "support/scenario/RoomSamples.h"
#include "support/scenario/ScriptedClient.h"

#include <sys/stat.h>

namespace vx {
namespace {

using namespace testing;

TEST_F(DesktopTest, APlayerLogsInWithMouseAndKeyboardAndTheProgramEndsCleanly) {
    ScriptedClient twin;
    twin.start();
    // The twin stays at the login screen throughout, so its places remain valid for the clicks
    // further down.
    const QImage loginScreen = snapshot(twin.stage());
    startServer();
    startClient();
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), loginScreen) < 0.03; }));

    click(twin.middleOf("txtUsername"));
    type("Mei-Ling");
    pressKey("Return");
    // The password holds characters that URL encoding changes. The checks look for "w0rd" alone,
    // letters and a digit that would stay readable in encoded text too.
    type("p@ss w0rd+&");
    click(twin.middleOf("loginButton"));
    client->awaitOutput(R"(SEND    >> ["authenticationIn")");
    client->awaitOutput(R"("messageCode":"playerInfo")");

    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
    EXPECT_THAT(client->output().toStdString(), Not(HasSubstr("w0rd")));
    // Read after the program has ended, so a save made on the way out is covered as well.
    QFile store(home.path() + "/vantorix/VantorixSO.json");
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_THAT(store.readAll().toStdString(), AllOf(HasSubstr("Mei-Ling"), Not(HasSubstr("w0rd"))));
}

TEST_F(DesktopTest, ANormalStartSpeaksTheSystemsLanguageAndPrintsNothing) {
    ScriptedClient twin;
    // An empty language leaves the choice to the system's list, as in the launch below, which
    // names none.
    twin.options = {.language = "", .systemLanguages = {"km"}};
    twin.start();
    const QImage loginScreen = snapshot(twin.stage());
    // Khmer, whose font lacks shaping tables that Qt notes.
    environment.insert("LANGUAGE", "de:km:en");
    // Qt prints a warning when it needs this folder and the variable is unset. The output must
    // stay empty all the same.
    environment.remove("XDG_RUNTIME_DIR");
    startServer();
    launch({"--overlay", overlay.path(), "--size", "1024x768"});
    ASSERT_TRUE(waitUntil([&] { return differenceOf(screen(), loginScreen) < 0.03; }));
    // A button clicks, which opens the sound output, and the lobby comes.
    click(twin.middleOf("playForFunButton"));
    // Almost a third of the pixels must change, far more than a pressed button would account for.
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), loginScreen) > 0.3; }));

    EXPECT_EQ(client->terminate(), 0);
    // `Program` merges both output channels, so this covers standard error too.
    EXPECT_EQ(client->output(), "");
}

TEST_F(DesktopTest, EscapeClosesAnAlertAndTheWheelScrollsAListButJoinsNothing) {
    ScriptedClient twin;
    twin.start();
    const QImage loginScreen = snapshot(twin.stage());
    // The places on the login screen are taken before the twin logs in and leaves it.
    const QPointF loginButton = twin.middleOf("loginButton");
    const QPointF playForFun = twin.middleOf("playForFunButton");
    twin.logIn(Account::Guest);
    twin.server.send("tableListOut", samples::tableList({samples::listedConfig({.room = "free"})}));
    twin.advance(1s);
    const QPointF firstJoin = twin.middleOf("joinButton");
    const QPointF runningTables = twin.middleOf("realTableFilterBtn");

    startServer();
    startClient();
    ASSERT_TRUE(waitUntil([&] { return differenceOf(screen(), loginScreen) < 0.03; }));
    click(loginButton);
    // An alert must change more than a tenth of the screen, and Escape must bring it back below
    // 0.03, so one state cannot pass for the other.
    ASSERT_TRUE(waitUntil([&] { return differenceOf(screen(), loginScreen) > 0.1; })) << "no alert for the empty name";
    pressKey("Escape");
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), loginScreen) < 0.03; }));

    click(playForFun);
    client->awaitOutput(received("tableListOut"));
    click(runningTables);
    // Away from the news ticker, which never rests.
    const QRect rows = QRectF(firstJoin - QPointF(400, 40), QSizeF(500, 300)).toRect();
    const auto listShown = [&] { return screen().copy(rows); };
    // At rest means that two pictures taken 300 ms apart show no difference. Without this wait, a
    // list still moving into place could pass for one that the wheel has scrolled.
    const auto atRest = [&] {
        const QImage before = listShown();
        runEventsFor(300ms);
        return differenceOf(before, listShown()) == 0;
    };
    ASSERT_TRUE(waitUntil(atRest));
    const QImage list = listShown();
    wheel(firstJoin, -3);
    // The area has 150,000 pixels, so more than 7,500 must differ here, and fewer than 1,500 once
    // the list is back.
    EXPECT_TRUE(waitUntil([&] { return differenceOf(listShown(), list) > 0.05; })) << "the list did not move";
    wheel(firstJoin, 3);
    // The pointer rests on the list, and the hand that it shows over a button stays.
    EXPECT_TRUE(waitUntil([&] { return differenceOf(listShown(), list) < 0.01; })) << "the list did not come back";
    EXPECT_FALSE(client->hasPrinted(sent("join"))) << client->output().toStdString();
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
}

// The paused server holds the login up until the window is hidden, so the rest of the login and
// the loss of the connection both happen while nothing is drawn.
TEST_F(DesktopTest, AWindowThatDrawsNothingKeepsItsSessionUntilTheServerGoes) {
    ScriptedClient twin;
    twin.start();
    startServer();
    startClient();

    server->setPaused(true);
    click(twin.middleOf("playForFunButton"));
    // Shows that the click has arrived; hiding the window earlier could lose it.
    client->awaitOutput("auth.mas");
    setWindowShown(false);
    server->setPaused(false);
    client->awaitOutput(R"(SEND    >> ["authenticationIn")");

    // Destroying the `Program` resumes the server if need be, terminates it and waits for its end.
    server.reset();
    client->awaitOutput("Socket closed. Disconnected");
    setWindowShown(true);
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
}

// Both runs must end by themselves: with 0 when help was asked for, with 2 for an unknown option,
// and with the usage text either way.
TEST_F(DesktopTest, HelpAndUsageNeedNoDisplay) {
    environment.remove("DISPLAY");
    EXPECT_EQ(launch({"--help"}).exitCode(), 0);
    EXPECT_THAT(client->output().toStdString(), StartsWith("Usage: vantorix"));

    EXPECT_EQ(launch({"--colour"}).exitCode(), 2);
    EXPECT_THAT(client->output().toStdString(), AllOf(HasSubstr("colour"), HasSubstr("Usage: vantorix")));
}

TEST_F(DesktopTest, WithoutADisplayTheProgramSaysSoInALineOfItsOwnAndFails) {
    // The environment starts as a copy of the tester's own, which may name a Wayland display, or a
    // Qt platform that needs no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    EXPECT_EQ(launch({"--size", "1024x768"}).exitCode(), 1);
    // Compares the whole output, so a message of Qt's own beside this line would fail the test.
    EXPECT_EQ(client->output(), "vantorix: no display to show Vantorix on: DISPLAY and WAYLAND_DISPLAY are unset\n");
}

TEST_F(DesktopTest, AMissingFileIsNamedWithTheDebugLogOff) {
    // The operator code from the query becomes part of the file name, here setting_404.xml.
    environment.insert("VANTORIX_QUERY", "op=404");
    launch({}).awaitOutput("setting_404.xml");
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
}

TEST_F(DesktopTest, ABrokenFileIsNamedWithWhereItIsWrongAndOkEndsTheProgramWithAFailure) {
    // Entry by entry, this goes with `expected` below, so both must keep the same order and
    // length. The port 4295001131 is 2^32 + 33835: cut to 32 bits it would look like a valid port,
    // so the range has to be checked on the full number.
    const std::pair<QString, QByteArray> files[] = {
        {"authenticateConfig.json", "{\"AuthenticateConfig\":\n  {\"domains\": [\"a\"\n"},
        {"authenticateConfig.json", "{\"AuthenticateConfig\":\n  {\"httpPorts\": [4295001131, 33835]}}"},
        {"deployment.json", "{\"lobbyGame\": VTRX}"},
        {"operatorConfig.json", "{\"OperatorConfig\": {\"operator\": \"3"},
        {"setting_35.xml", "<Sets>\n  <urls faq='x'>\n</Sets>"},
    };
    const std::string expected[] = {
        "authenticateConfig.json: malformed JSON at line 3, column 1: unterminated array",
        "authenticateConfig.json: httpPorts at line 2, column 18: 4295001131 is not a whole number from 1 to 65535",
        "deployment.json: malformed JSON at line 1, column 15: illegal number",
        "operatorConfig.json: malformed JSON at line 1, column 35: unterminated string",
        "setting_35.xml: malformed XML at line 3, column 8: Opening and ending tag mismatch.",
    };
    for (size_t index = 0; index < std::size(files); ++index) {
        const auto& [file, content] = files[index];
        // A new folder for each round, so that only one file is broken at a time.
        const ScratchFolder broken;
        broken.write(file, content);
        ScriptedClient twin;
        twin.options.language = "";
        twin.options.overlay[file] = content;
        twin.start();
        ASSERT_THAT(twin.dialogs(), SizeIs(1)) << file.toStdString();

        // No debug log, as when the program is started from a menu.
        launch({"--overlay", broken.path(), "--size", "1024x768"});
        // `awaitOutput` returns the rest of the line, so the message is compared to its end.
        EXPECT_EQ(client->awaitOutput("Cannot start: ").toStdString(), expected[index]);
        // `launch` leaves the window where it opened; the twin's places fit only after this.
        placeWindow();
        click(twin.middleOf("Alert/okButton"));
        // No signal is sent: the click on OK alone must end the program.
        EXPECT_EQ(client->exitCode(), 1) << client->output().toStdString();
    }

    launch({"--query", "op=../x", "--size", "1024x768"});
    EXPECT_EQ(client->awaitOutput("Cannot start: ").toStdString(),
              R"(setting_../x.xml: the operator code "../x" is not made of letters, digits, "_" and "-" alone)");
    // SIGTERM while the alert is open ends the program with 0, unlike OK, which gives 1.
    EXPECT_EQ(client->terminate(), 0);
}

TEST_F(DesktopTest, AProgramThatCanMakeFewThreadsDrawsOrSaysItLacksMemoryButNeverHangs) {
    // A limit of a user's processes and threads counts all that he runs, so the client is the first of a user of its
    // own. The limit does not hold for root, so root's client becomes nobody before that.
    QStringList wrapper = inNamespaceOfItsOwn(OwnNamespace::Users);
    if (::geteuid() == 0) {
        wrapper = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + wrapper;
        // Root's scratch folder would be closed to the user nobody, whose client keeps its profile
        // there.
        QFile::setPermissions(home.path(), QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                               QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
    }
    if (const auto refusal = refusalOf(wrapper))
        GTEST_SKIP() << "The client needs a user of its own, which the system refuses: " << refusal->toStdString();
    // Comes last in the wrapper, so the limit is set inside the new namespace. Each launch adds
    // its own number to a copy, and the limits do not pile up.
    wrapper << "prlimit";
    // The leak check at the end needs a thread of its own.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    const QStringList verbose{"--size", "1024x768", "--query", "p2pVerbose=1"};

    launch(verbose, wrapper + QStringList{"--nproc=2"});
    // `exitCode` throws when the program crashes or goes on running, so a hang fails the test too.
    EXPECT_EQ(client->exitCode(), 1);
    EXPECT_THAT(client->output().toStdString(), HasSubstr("vantorix: there is not enough memory left for Vantorix"));
    for (const char* threads : {"--nproc=4", "--nproc=5"}) {
        launch(verbose, wrapper + QStringList{threads});
        client->awaitOutput("Screen drawn");
        EXPECT_EQ(client->terminate(), 0) << threads << client->output().right(1500).toStdString();
    }
}

TEST_F(DesktopTest, SigtermEndsAProgramWhoseWindowWaitsForAFileThatNeverComes) {
    // The profile on a network drive that no longer answers.
    QDir().mkpath(home.path() + "/vantorix");
    // Opening a FIFO for reading blocks until someone opens it for writing, which nobody does
    // here.
    ASSERT_EQ(::mkfifo(qPrintable(home.path() + "/vantorix/VantorixSO.json"), 0600), 0);
    launch({"--size", "1024x768"});
    // There is no output to wait for, so a second is given for the client to reach the blocked
    // file.
    runEventsFor(1s);

    // Sends only SIGTERM, so the program has to end by its own handling of the signal or by the
    // signal's default effect.
    EXPECT_TRUE(client->endsWithin(6s));
}

} // namespace
} // namespace vx

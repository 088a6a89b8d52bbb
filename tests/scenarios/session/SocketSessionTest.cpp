/*
 * Checks the life of the client's connection to the lobby: connecting, winning back a broken
 * connection, and ending the session. A test shapes the scripted server first, through its address
 * list, its accept rule or its answer to a ping, then logs in and moves the clock. A connection
 * counts as proved when the ping is answered, and authentication comes after that. A break starts
 * a reconnection under a ten second limit, while a close by the server ends the session at once.
 */
#include "client/session/SocketSession.h"

#include "client/model/UserData.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/Director.h"
#include "client/session/Main.h"
#include "client/session/ShareScreenHandler.h"
#include "client/session/SignalSocket.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

// The helpers set the server's behaviour, let time pass, or record attempts. Those that replace
// the accept rule or the ping answer override whatever was set before, so the latest call counts.
class Session : public Scenario {
protected:
    // Changes the reply that the login will get, so it must be called before the login.
    void offerLobbyServers(const QJsonArray& hosts, const QJsonArray& ports) {
        authenticationReply["lobbyServerDomains"] = hosts;
        authenticationReply["lobbyServerSocketPorts"] = ports;
    }

    void refuseConnections() {
        server.accepts = [](const QString&) { return false; };
    }

    void submitAndWait() {
        start();
        submitLogin();
        advance(1s);
    }

    /// The server goes on talking, so that only the player's silence counts.
    void idleFor(std::chrono::seconds span) {
        // The span is cut into steps of at most 100 s with a pong before each, so 563 s become
        // five full steps and one of 63 s. The server thus does not count as silent during a long
        // wait.
        for (auto left = span; left > 0s; left -= 100s) {
            server.post(ScriptedServer::envelope("pong"));
            advance(std::min(left, 100s));
        }
    }

    // Checks the whole end state: one alert, no connection, the player's id reset to -1 and a
    // single screen. It also taps the alert away to reach the login, so it belongs at the end of a
    // test or before a new login.
    void expectSessionLost() {
        EXPECT_THAT(dialogs(), ElementsAre(text("connclose")));
        EXPECT_FALSE(server.isConnected());
        EXPECT_EQ(UserData::player().id, -1);
        EXPECT_THAT(Director::instance().screens(), SizeIs(1));
        tap("okButton");
        EXPECT_TRUE(canTap("loginButton"));
    }

    static QString connectionFailed(const QString& attempt) { return text("connfail").replace("{count}", attempt); }

    /// Each of the next connections is proved, and breaks when it has lived for the span.
    void breakConnectionsAfter(Milliseconds life, int count = std::numeric_limits<int>::max()) {
        breaksLeft = count;
        // The pong goes out first, because a connection that is not proved ends the session
        // instead of being tried again. Once the count is used up, connections are still proved
        // but no longer cut.
        server.respondTo("ping", [this, life](const Json&) {
            server.post(ScriptedServer::envelope("pong"));
            if (breaksLeft-- > 0)
                clock.after(lifetime, life, [this] { server.breakConnection(); });
        });
    }
    int breaksLeft = 0;

    /// When the client tried to connect, and what the player read meanwhile.
    struct Attempt {
        Milliseconds at;
        QStringList alerts;
    };
    void noteAttempts(bool accept = true) {
        server.accepts = [this, accept](const QString&) {
            // The attempt is noted before it is answered, so the alerts are those that the player
            // saw when the try began.
            attempts.push_back({clock.elapsed(), dialogs()});
            return accept;
        };
    }
    std::vector<Attempt> attempts;
};

TEST_F(Session, TriesEveryPortOfEveryHostRoundAfterRoundAndEndsCleanlyWhenNoneAnswers) {
    // Host a is named twice but tried once, so two hosts with two ports make four addresses, each
    // host going through its ports before the next host's turn.
    offerLobbyServers({"a", "b", "a"}, {1, 2});
    refuseConnections();
    start();
    submitLogin();
    advanceUntil([this] { return server.connectionAttempts.size() == 4; });
    EXPECT_THAT(server.connectionAttempts, ElementsAre("a:1", "a:2", "b:1", "b:2"));
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("")));
    EXPECT_FALSE(isShown("okButton"));

    advance(2s);
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("2")));
    advance(7s);
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("3"))) << "the ninth round";
    // One round a second makes ten rounds of four addresses by the ninth second, the first round
    // included.
    ASSERT_THAT(server.connectionAttempts, SizeIs(4 * 10));
    // Each later attempt is compared with its place in the first round: attempt 6 with attempt 2,
    // which is b:1.
    for (qsizetype attempt = 4; attempt < server.connectionAttempts.size(); ++attempt)
        EXPECT_EQ(server.connectionAttempts[attempt], server.connectionAttempts[attempt % 4]);

    // This completes the ten seconds after which the client gives up.
    advance(1s);
    expectSessionLost();
}

TEST_F(Session, AReconnectionThatTheServerDoesNotProveWithinTenSecondsEndsTheSession) {
    offerLobbyServers({"a"}, {1});
    logIn();
    // The server takes the new connection and then stalls.
    server.respondTo("ping", {});
    server.breakConnection();
    advance(9s);
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("1")));
    // The second entry is the reconnection. It was accepted, so no further address is tried while
    // the proof is awaited, and the alert stays up.
    EXPECT_THAT(server.connectionAttempts, ElementsAre("a:1", "a:1"));

    advance(1s);
    expectSessionLost();
}

TEST_F(Session, AServerThatClosesBeforeTheProofEndsTheSessionWithoutFailOver) {
    offerLobbyServers({"a", "b"}, {1});
    // A close is the server's decision and not a fault of the line, so the second host must not be
    // tried.
    server.respondTo("ping", [this](const Json&) { server.closeConnection(); });
    submitAndWait();

    EXPECT_THAT(server.connectionAttempts, ElementsAre("a:1"));
    expectSessionLost();
}

TEST_F(Session, ASessionLostOnTheWayToTheLobbyNeverShowsIt) {
    start();
    submitLogin();
    // Stops as soon as the socket is valid, before the client has authenticated, which is the
    // moment this test needs.
    advanceUntil([] { return Main::Obj().Socket() && Main::Obj().Socket()->Valid(); });
    server.closeConnection();
    advance(1s);

    EXPECT_THAT(server.requests("authenticationIn"), IsEmpty());
    expectSessionLost();
}

TEST_F(Session, ABrokenOrRefusedConnectionIsWonBackInTheServersOrderAndLeavesTheScreensAsTheyAre) {
    offerLobbyServers({"a", "b"}, {1, 2});
    logIn();
    // The connection must outlive the brief span, or the break would count as one that came too
    // soon and the first try would have to wait.
    advance(SocketSession::BRIEF_CONNECTION);
    const auto table = make<ShareScreenHandler>();
    Director::instance().push(*table);
    const auto stack = Director::instance().screens();

    // With b:2 alone accepting, the reconnection has to walk through all four addresses.
    server.accepts = [](const QString& address) { return address == "b:2"; };
    server.breakConnection();
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("1")));
    advance(1s);
    server.accepts = [](const QString&) { return true; };
    server.breakConnection(ScriptedServer::Breakdown::Refusal);
    advance(1s);

    // The first entry is the login, the next four are the first reconnection, and the last shows
    // that the second one starts again at the head of the list and not at b:2, which had worked.
    EXPECT_THAT(server.connectionAttempts, ElementsAre("a:1", "a:1", "a:2", "b:1", "b:2", "a:1"));
    // One authentication for each of the two reconnections.
    EXPECT_THAT(server.requests("authenticationIn"), SizeIs(2));
    // The same screens in the same order: a reconnection neither closes the table nor opens a
    // second lobby.
    EXPECT_EQ(Director::instance().screens(), stack);
    EXPECT_TRUE(table->isShown());
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Session, ALinkThatBreaksEachNewConnectionAtOnceIsTriedLessAndLessOftenAndGivenUpAfterTenSeconds) {
    offerLobbyServers({"a"}, {1});
    logIn();
    advance(1min);
    // Taken before the break, to show at the end that reconnecting does not repeat the version
    // check.
    const auto versionChecks = server.http.requests("android_current_version").size();
    noteAttempts();
    breakConnectionsAfter(50ms);
    const Milliseconds cut = clock.elapsed();
    server.breakConnection();
    advanceUntil([this] { return !server.isConnected() && isShown("loginButton"); }, 14s);

    // The first try is at once; each after a connection that broke so soon waits longer, up to two seconds.
    const Milliseconds waits[] = {0ms, 500ms, 1000ms, 2000ms, 2000ms, 2000ms, 2000ms};
    ASSERT_THAT(attempts, SizeIs(std::size(waits)));
    Milliseconds last = cut;
    for (std::size_t n = 0; n < attempts.size(); ++n) {
        SCOPED_TRACE("try " + std::to_string(n + 1));
        // The gap is measured from one try to the next and so includes the 50 ms that the
        // connection lived, which the 100 ms of tolerance cover. The third try, for instance,
        // comes 1000 to 1100 ms after the second.
        EXPECT_THAT(attempts[n].at - last, AllOf(Ge(waits[n]), Le(waits[n] + 100ms)));
        // The number shown stops at 3, so the seven tries read 1, 2, 3, 3, 3, 3, 3.
        EXPECT_THAT(attempts[n].alerts, ElementsAre(connectionFailed(QString::number(std::min<int>(n + 1, 3)))));
        last = attempts[n].at;
    }
    // Time spent connected is not charged to the ten seconds: seven lives of 50 ms add 350 ms,
    // within the half second allowed here.
    EXPECT_THAT(clock.elapsed() - cut, AllOf(Ge(10s), Le(10.5s))) << "the time that the connections were up";
    EXPECT_THAT(server.http.requests("android_current_version"), SizeIs(versionChecks));
    expectSessionLost();
}

TEST_F(Session, AConnectionThatLastsEndsTheReconnectionAndTheNextBreakIsTriedAtOnceWithTheWholeWait) {
    offerLobbyServers({"a"}, {1});
    logIn();
    advance(1min);
    noteAttempts();
    // The third connection lasts.
    breakConnectionsAfter(1s, 2);
    server.breakConnection();
    // The first two connections are cut after a second each, so the third attempt is the one that
    // may last.
    advanceUntil([this] { return attempts.size() == 3; });
    EXPECT_THAT(attempts.back().alerts, ElementsAre(connectionFailed("3")));
    // Once the connection has outlived the brief span the reconnection is over, and its alert must
    // be gone.
    advance(SocketSession::BRIEF_CONNECTION + 1s);
    EXPECT_THAT(dialogs(), IsEmpty());
    const std::size_t lasting = attempts.size();
    noteAttempts(false);
    const Milliseconds cut = clock.elapsed();
    server.breakConnection();
    advance(9.9s);
    ASSERT_THAT(attempts, SizeIs(Gt(lasting)));
    // The try falls on the very moment of the break, so the longer waits earned by the earlier
    // breaks are forgotten.
    EXPECT_EQ(attempts[lasting].at, cut);
    // The count shown starts again at 1 as well.
    EXPECT_THAT(attempts[lasting].alerts, ElementsAre(connectionFailed("1")));
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("3")));

    // 9.9 s and 0.1 s make the full ten, counted from this break; time used up by the earlier
    // reconnection is not taken off.
    advance(0.1s);
    expectSessionLost();
}

TEST_F(Session, WhatTheClientAsksWhileItReconnectsIsDroppedAndNeverCutsTheTriesShort) {
    logIn();
    refuseConnections();
    server.breakConnection();
    for (int request = 0; request < 5; ++request) {
        // Each request finds no connection. It must neither end the reconnection nor be kept for
        // later.
        requests::refreshWallet();
        advance(1s);
    }
    EXPECT_THAT(dialogs(), ElementsAre(connectionFailed("3")));

    server.accepts = [](const QString&) { return true; };
    advance(2s);
    EXPECT_THAT(dialogs(), IsEmpty());
    // The dropped requests are not sent after the return either, while the reconnection
    // authenticates once as usual.
    EXPECT_THAT(server.requests(), Not(Contains(request("refreshWallet"))));
    EXPECT_THAT(server.requests("authenticationIn"), SizeIs(1));
}

TEST_F(Session, APongThatNobodyAwaitsChangesNothingAndNoServerCanRaiseALocalEvent) {
    logIn();
    // The pong comes without a ping to answer, so it must not lead to another authentication. The
    // other codes are names of the client's own events and must have no effect when they come from
    // the server.
    for (const char* code : {"pong", "connClosed", "connFail", "idleWarning"})
        server.send(code);
    advance(1s);

    EXPECT_THAT(server.requests("authenticationIn"), IsEmpty());
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Session, AnIdlePlayerStaysByAnsweringTheOneWarningEvenWithASlowFinger) {
    logIn();
    Director::instance().push(*make<ShareScreenHandler>());
    idleFor(563s);
    EXPECT_THAT(dialogs(), ElementsAre(text("idlewarningalert").replace("{time}", "28")));
    EXPECT_EQ(textOf("okButton"), text("imback"));

    press("okButton");
    // The finger rests on the button for 2 s, and the idle time must count from its release.
    // Counted from the press, 2 s and 560 s would already pass the 561 s at which the next warning
    // comes below.
    advance(2s);
    release();
    idleFor(560s);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());

    idleFor(1s);
    EXPECT_THAT(dialogs(), SizeIs(1));
}

TEST_F(Session, ALoginElsewhereIsToldOnceAndIsWhatTheEndOfTheSessionSays) {
    for (const bool serverCloses : {true, false}) {
        SCOPED_TRACE(serverCloses ? "closed" : "broken");
        logIn();
        // Forgets the login's own attempts, so that the list shows whether a reconnection was
        // tried.
        server.connectionAttempts.clear();
        server.send("multiLogin");
        // The repeated notice must not open a second alert.
        server.send("multiLogin");
        EXPECT_THAT(dialogs(), ElementsAre(text("multilogindetected")));

        // Reconnecting would take the account back from the other device.
        serverCloses ? server.closeConnection() : server.breakConnection();
        advance(1s);
        EXPECT_THAT(server.connectionAttempts, IsEmpty());
        // The notice stays in place of the usual text about a closed connection, whichever way the
        // connection ended.
        EXPECT_THAT(dialogs(), ElementsAre(text("multilogindetected")));
        EXPECT_THAT(Director::instance().screens(), SizeIs(1));
        tap("okButton");
        EXPECT_TRUE(canTap("loginButton"));
    }

    // The next session must not inherit the notice: an ordinary close shows the ordinary text
    // again.
    logIn();
    server.closeConnection();
    EXPECT_THAT(dialogs(), ElementsAre(text("connclose")));
}

TEST_F(Session, AnIdleOrSilentEndAfterALoginElsewhereSaysSoToo) {
    // In the idle case the server keeps talking and the player does nothing for 600 s. In the
    // silent case the server sends nothing until the socket's own timeout.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"idle", [this] { idleFor(600s); }},
        {"silent", [this] { advance(SignalSocket::SERVER_NO_RESPONSE_TIMEOUT); }},
    };
    for (const auto& [end, wait] : ends) {
        SCOPED_TRACE(end);
        logIn();
        server.send("multiLogin");
        wait();
        EXPECT_THAT(dialogs(), ElementsAre(text("multilogindetected")));
        EXPECT_THAT(Director::instance().screens(), SizeIs(1));
        tap("okButton");
        EXPECT_TRUE(canTap("loginButton"));
    }
}

TEST_F(Session, ThePlayerCanLogInAgainAfterALostSessionAndAfterALogout) {
    logIn();
    server.closeConnection();
    expectSessionLost();

    logIn(Account::Guest);
    Main::Obj().Logout();
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_FALSE(server.isConnected());

    logIn();
    // Member, guest and member again: each login asks for its own authentication, so nothing of an
    // ended session is reused.
    EXPECT_THAT(server.http.requests("auth.mas"), SizeIs(3));
    EXPECT_EQ(UserData::player().id, samples::PLAYER_ID);
}

TEST_F(Session, OnlyMoreThanHalfAnHourInTheBackgroundEndsIt) {
    // The clock is set forward while the stage is inactive, so the absence shows in the time found
    // on return.
    const auto sleepFor = [this](Milliseconds span) {
        platform.nativeStage.setActive(false);
        clock.setNow(clock.now().addMSecs(span.count()));
        platform.nativeStage.setActive(true);
    };
    start();
    // Without a session there is nothing to end, however long the absence.
    sleepFor(2h);
    EXPECT_THAT(dialogs(), IsEmpty());

    logIn();
    // Exactly 1800 s is still allowed; half a second more, in the second sleep, ends the session.
    sleepFor(1800s);
    EXPECT_TRUE(server.isConnected());
    sleepFor(1'800'500ms);
    expectSessionLost();
}

TEST_F(Session, MessagesAreHandledInTheBackground) {
    logIn();
    platform.nativeStage.setActive(false);
    updatePlayer({{"cash", 7}});
    EXPECT_EQ(UserData::player().cash, 7);
}

TEST_F(Session, AMemberIsIdentifiedOncePerLoginAndAGuestNever) {
    const auto identify = [](bool isGuest) { Main::Obj().CheckToSendGeoLocation(samples::PLAYER_ID, isGuest); };
    const auto identifications = [this] {
        // Counts over all requests, because the totals below run across several logins.
        return std::ranges::count(server.allRequests(), QJsonArray{"clientIdentification", "203.0.113.7", "SG"});
    };
    logIn();
    identify(false);
    // The identification carries the looked-up address and country, so it has to wait for the
    // lookup's answer.
    EXPECT_EQ(identifications(), 0);

    server.http.last("geo.example").answer(FakeHttp::json(QJsonObject{{"ip", "203.0.113.7"}, {"country", "SG"}}));
    EXPECT_EQ(identifications(), 1);
    // A second call within the same login sends nothing more.
    identify(false);
    EXPECT_EQ(identifications(), 1);

    Main::Obj().Logout();
    logIn(Account::Guest);
    identify(true);
    EXPECT_EQ(identifications(), 1);

    Main::Obj().Logout();
    logIn();
    identify(false);
    EXPECT_EQ(identifications(), 2);
    // The later member login used the result already at hand, so a single lookup served them all.
    EXPECT_THAT(server.http.requests("geo.example"), SizeIs(1));
}

TEST_F(Session, AGuestIsNotIdentifiedAsTheMemberWhoWaitedForTheLookup) {
    logIn();
    Main::Obj().CheckToSendGeoLocation(samples::PLAYER_ID, false);
    Main::Obj().Logout();
    logIn(Account::Guest);

    // The lookup was begun for the member, but its answer arrives in the guest's session and must
    // not be sent there.
    server.http.last("geo.example").answer(FakeHttp::json(QJsonObject{{"ip", "203.0.113.7"}}));
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
} // namespace vx

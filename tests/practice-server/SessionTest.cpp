/*
 * Tests logins, malformed requests, rooms, tournament registration and banners through in-process
 * `Player` clients. The reply to a request is in the inbox when `ask` returns, so the tests read
 * `codes()` and `last()` at once; what depends on time needs `clock.advance` or `await`. As
 * `codes()` covers everything since the inbox was last cleared, a test that means one reply looks
 * at the last code or clears the inbox first.
 */
#include "practice-server/Player.h"

#include <QImage>

#include <set>

namespace vx::practice {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Logins = ServerTest;
using Requests = ServerTest;
using Rooms = ServerTest;

TEST_F(Logins, AGuestNeedsTheProofAndGetsOnlyPlayMoney) {
    Player guest(server, guestLogin());
    EXPECT_THAT(guest.codes(), ElementsAre("systemConfig", "p2pGameList", "announcementMessage", "playerInfo"));
    EXPECT_TRUE(guest.last("playerInfo")["trialUser"].truthy());
    guest.ask({"joinRegularTable", NIUNIU_CASH, "20", -1, "REAL_CASH"});
    EXPECT_EQ(guest.last("errorMessage").text(), "pleaseLogin");
}

TEST_F(Logins, AreRefusedWithoutTheirCredentials) {
    QJsonObject otherOperator = guestLogin();
    otherOperator["operatorCode"] = "2";
    for (const QJsonObject& login :
         {otherOperator, QJsonObject{{"username", "Refused"}}, QJsonObject{{"username", " "}},
          QJsonObject{{"accessToken", "made up"}}, QJsonObject()}) {
        Player player(server, login);
        EXPECT_EQ(player.login["errorCode"].integer(), 104);
        EXPECT_EQ(player.last("errorMessage").text(), "invalidInternalToken");
        // The refused login has already left one error message; a request made without a login
        // adds the second.
        player.ask({"joinP2PGame", "NIUNIU"});
        EXPECT_THAT(player.codes(), ElementsAre("errorMessage", "errorMessage"));
    }
    EXPECT_EQ(server.website().get(QUrl(endpoint("leaderBoard", {}, "0123"))).status, 403);
}

TEST_F(Logins, ANewMemberIsAskedForANickNameUntilOneIsAccepted) {
    Player anna(server, "anna");
    EXPECT_EQ(anna.codes().last(), "newPlayer");
    anna.ask({"newUserRegister", "abc", 2});
    EXPECT_EQ(anna.codes().last(), "illegalNickname");
    anna.ask({"newUserRegister", "uncle wu", 2});
    EXPECT_EQ(anna.codes().last(), "nickNameReplicated");
    anna.ask({"newUserRegister", "Anna", 2});

    // Logs in with the access token from the first login instead of a name, and finds the accepted
    // nickname stored.
    const Player again(server, QJsonObject{{"accessToken", anna.login["accessToken"].text()}});
    EXPECT_EQ(again.last("playerInfo")["nickName"].text(), "Anna");
    EXPECT_THAT(again.codes(), Not(Contains("newPlayer")));
}

TEST_F(Logins, ASecondOneTakesTheSeatOverAndEndsTheFirst) {
    Player first(server, "anna");
    first.ask({"joinRegularTable", NIUNIU_CASH, "100", -1, "REAL_CASH"});
    // The name differs in case from the first one but means the same member.
    Player second(server, "ANNA");
    EXPECT_EQ(first.codes().last(), "multiLogin");
    EXPECT_THAT(second.codes(), Contains("tableReconnectMessage"));

    // The displaced session still sends a request and is then cut. Neither may take the seat from
    // the second login, which goes on to be dealt five cards.
    first.ask({"quitTableConfig", NIUNIU_CASH});
    clock.advance(3s);
    EXPECT_TRUE(first.closed);
    first.cutConnection();
    EXPECT_EQ(await(second, "initHand")[0].size(), 5);
}

TEST_F(Logins, OneThatIsLostLeavesTheConnectionTheTimeToLogInAgain) {
    Player player(server, "anna");
    // This first wait shows that a logged-in connection is under no limit. The failed sign-on then
    // loses the login and starts a new period, so the close comes one `TIME_TO_LOG_IN` after that
    // sign-on and not after the opening.
    clock.advance(House::TIME_TO_LOG_IN);
    player.ask({"authenticationIn", "made up", "en", "DOWNLOAD", -1, ""});
    EXPECT_EQ(player.last("errorMessage").text(), "invalidInternalToken");
    clock.advance(House::TIME_TO_LOG_IN - 1s);
    EXPECT_FALSE(player.closed);
    clock.advance(1s);
    EXPECT_TRUE(player.closed);
}

TEST_F(Requests, AMalformedOneClosesItsConnectionAndNothingElse) {
    Player bystander(server, "bystander");
    // The later texts are valid JSON with unfit values: a fraction or a huge number where a whole
    // one belongs, an amount given as a number instead of text, and amounts that are negative, not
    // a number, or beyond 64 bits.
    for (const QByteArray text :
         {"", "ping", "{}", "[]", "[7]", R"(["noSuchRequest"])", R"(["ping",1])", R"(["observeTable"])",
          R"(["observeTable",null])", R"(["multiBetIn","t",1.5])", R"(["multiBetIn","t",1e20])", R"(["betIn","t",5])",
          R"(["betIn","t","-5"])", R"(["betIn","t","NaN"])", R"(["betIn","t","99999999999999999999"])"}) {
        // Each text needs a new player, since the one before has been closed. Clearing the inbox
        // drops the messages of the login, so it stays empty only if neither the text nor the ping
        // after it is answered.
        Player player(server, "anna");
        player.inbox.clear();
        player.session->receive(text);
        player.ask({"ping"});
        EXPECT_TRUE(player.closed) << text.constData();
        EXPECT_TRUE(player.inbox.empty()) << text.constData();
    }
    // In contrast, a well-formed request that cannot be met gets an error message and leaves the
    // connection open.
    bystander.ask({"observeTable", "NIUNIU_normalTable_1_1"});
    EXPECT_EQ(bystander.last("errorMessage").text(), "illegalOperation");
    EXPECT_FALSE(bystander.closed);
}

TEST_F(Rooms, LeadToSixTablesForAGuestInEitherGame) {
    for (const QString game : {"NIUNIU", "VTRX"}) {
        Player guest(server, guestLogin());
        guest.ask({"joinP2PGame", game});
        const Json room = guest.last("roomList")[2];
        ASSERT_EQ(room["name"].text(), "free");
        guest.ask({"joinRoomCategory", room["id"].text()});

        QSet<QString> tables;
        for (const Json& item : guest.last("tableListOut")["items"].items()) {
            guest.ask({"joinTableConfig", item["tableInfo"]["creatorActorId"].text()});
            const QString table = guest.last("availableTable")[1].text();
            guest.ask({"joinRegularTable", table, item["tableInfo"]["minBuyInAmount"].text(), -1, "PLAY_MONEY"});
            // A refused join would leave the table of the join before it as the last one, and the
            // set would come out smaller than six.
            tables.insert(guest.last("tableJoinSuccess")["actorId"].text());
        }
        EXPECT_EQ(tables.size(), 6);
        EXPECT_EQ(await(guest, "miniTableUpdate")["catId"], room["id"]);
    }
}

TEST_F(Rooms, ATournamentTakesItsFeeOnceAndRefundsIt) {
    const QString cup = "NIUNIU_tournament_1301";
    Player anna(server, "anna");
    // Sums up the state after a request as status, cash, tickets and registrations. A last
    // argument of 1 pays the fee of 55 from the cash, and 2 spends the ticket; unregistering gives
    // back whichever was paid.
    const auto status = [&](const QJsonArray& request) {
        anna.ask(request);
        const Json info = anna.last("playerInfo");
        return QString("%1 %2 %3 %4")
            .arg(anna.last("tournamentRegisterStatus")["status"].text(), info["cash"].text())
            .arg(info["tickets"].size())
            .arg(info["registeredTourInfos"].size());
    };
    EXPECT_EQ(status({"tournamentRegist", cup, 1}), "success 9945 1 1");
    EXPECT_EQ(status({"tournamentRegist", cup, 2}), "fail 9945 1 1");
    EXPECT_EQ(status({"tournamentUnregist", cup}), "success 10000 1 0");
    EXPECT_EQ(status({"tournamentUnregist", cup}), "fail 10000 1 0");
    EXPECT_EQ(status({"tournamentRegist", cup, 2}), "success 10000 0 1");
    EXPECT_EQ(status({"tournamentRegist", "VTRX_tournament_1302", 2}), "fail 10000 0 1");
    EXPECT_EQ(status({"tournamentUnregist", cup}), "success 10000 1 0");
}

using Banners = ServerTest;

TEST_F(Banners, HaveTheWordsOfTheirFolderAndEnglishForAnyOther) {
    const auto picture = [this](const QString& language, int number) {
        return server.website().get(QUrl(QString("/assets/banner/%1/%2.jpg").arg(language).arg(number))).body;
    };
    for (int number = 1; number <= 3; ++number) {
        const QByteArray english = picture("en", number);
        EXPECT_FALSE(QImage::fromData(english, "JPEG").isNull());
        std::set<QByteArray> pictures{english};
        // The insertion fails for a picture that is already in the set, so two languages with the
        // same picture would show.
        for (const char* language : {"id", "ja", "km", "ko", "th", "vi", "zh"})
            EXPECT_TRUE(pictures.insert(picture(language, number)).second) << language << " " << number;
        EXPECT_EQ(picture("fr", number), english);
    }
    EXPECT_TRUE(picture("th", 4).isEmpty());
}

} // namespace
} // namespace vx::practice

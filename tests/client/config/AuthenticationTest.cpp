/*
 * Checks the way from choosing a server to a finished login: the order in which servers and
 * sockets are tried, the addresses, what is sent to authenticate, and how answers are read. The
 * two helper functions walk a rotation from its start until it refuses to go on, and return what
 * was selected at each step.
 */
#include "ConfigTest.h"
#include "engine/base/Secrets.h"

namespace vx {
namespace {

using namespace testing;

class Authentication : public ConfigTest {
protected:
    Authentication() { startUp(); }

    static AuthenticateConfigData& config() { return setting().authenticateConfigData; }

    static QStringList serversTried() {
        QStringList servers;
        // True starts the rotation afresh and false moves it on. The limit of 20 makes a rotation
        // that never ends fail the test instead of hanging it.
        for (bool first = true; servers.size() < 20 && config().SelectHttpDomain(first); first = false)
            servers << config().selectedServer();
        return servers;
    }

    static QStringList socketsTried() {
        SocketRotation& sockets = setting().sockets;
        QStringList tried;
        for (bool first = true; tried.size() < 20 && sockets.SelectSocketDomain(first); first = false)
            tried << sockets.selectedSocketDomain + u':' + QString::number(sockets.selectedSocketPort);
        return tried;
    }
};

TEST_F(Authentication, ServersAreTriedByProtocolThenPortThenDomain) {
    EXPECT_THAT(serversTried(), ElementsAre("https://auth.vantorix.example"));

    config().domains = {"a", "b"};
    config().httpPorts = {80, 81};
    config().httpProtocols = {"https://", "http://"};
    // The rotation ran out in the check above, and in that state the last entry of each list is
    // reported.
    EXPECT_EQ(config().selectedServer(), "http://b:81");
    EXPECT_THAT(serversTried(), ElementsAre("https://a", "http://a", "https://a:81", "http://a:81", "https://b",
                                            "http://b", "https://b:81", "http://b:81"));
    EXPECT_FALSE(config().SelectHttpDomain());

    // Without ports there is nothing to try, yet the port still reads as 80.
    config().httpPorts.clear();
    EXPECT_THAT(serversTried(), IsEmpty());
    EXPECT_EQ(config().selectedHttpPort(), 80);
}

TEST_F(Authentication, EveryOtherEndpointCarriesTheEncodedSessionId) {
    const QString base = "https://auth.vantorix.example/HttpServer/";
    config().SelectHttpDomain(true);
    // Before a login the id is empty, but its suffix is already there.
    EXPECT_EQ(config().FullWinLoseURL(), base + "winLose.mas;jsessionid=");

    acceptLogin(R"({"httpToken":"A/../b?"})");
    // The slash becomes %2F and the question mark %3F, so the id cannot split the path or begin a
    // query.
    EXPECT_EQ(config().getFullLeaderBoardURL(), base + "leaderBoard.mas;jsessionid=A%2F..%2Fb%3F");
    EXPECT_EQ(config().FullAuthUrl(), base + "auth.mas");
}

TEST_F(Authentication, AUserNameReplacesTheHandedOverValues) {
    QRNAuthenticateData login;
    login.operatorCode = "QRN";
    login.accessToken = login.flag = "unused";
    login.username = "ann";

    // With a user name set, the token and the flag are left out, and the password is sent even
    // though it is empty.
    EXPECT_EQ(login.getAutheticateJson(),
              (QJsonObject{{"operatorCode", "QRN"}, {"username", "ann"}, {"password", ""}}));
}

TEST_F(Authentication, AGuestProvesItselfWithTheDigestOfTokenCodeAndConstant) {
    MobileAuthenticateData guest;
    guest.operatorCode = config().TrialoperatorCode;
    guest.accessToken = Deployment::Obj().guestAccessToken;

    // The digest is written out in full, so any change to what is digested, or to its order, shows
    // here.
    EXPECT_EQ(guest.getAutheticateJson(), (QJsonObject{{"operatorCode", "1"},
                                                       {"accessToken", "Yn1_Exwns"},
                                                       {"secretKey", "d775097215a10d74f44ff2a9927aa220"}}));
}

TEST_F(Authentication, ARefusalGivesItsCodeAndNothingElse) {
    // The code may come as text or as a number, and becomes 0 when it cannot be read. An error
    // message refuses even beside code 0, so callers must go by the result of `loadFrom` and not
    // by the code.
    const std::pair<QString, int> refusals[] = {
        {R"({"errorCode":"104", "accessToken":"a"})", 104},
        {R"({"errorCode":-1})", -1},
        {R"({"errorCode":"soon"})", 0},
        {R"({"errorCode":0, "errorMessage":"no"})", 0},
        {"<html>", 0},
        {"null", 0},
    };
    for (const auto& [content, code] : refusals) {
        AuthenticateResponseData response;
        EXPECT_FALSE(response.loadFrom(reply(content))) << content.toStdString();
        EXPECT_EQ(response.errorCode, code);
        EXPECT_EQ(response.encryptedMemberToken(), "");
    }
}

TEST_F(Authentication, AnAcceptanceGivesTokensServersAndBonuses) {
    // The null among the bonuses must be skipped without losing the one after it.
    acceptLogin(R"({"errorCode":0, "errorMessage":"", "internalToken":"0f8fad5b-d9cb", "lobbyServerDomains":["a"],
        "allBonuses":[null, {"bonusID":7, "lastClaim":["2015-08-17T15:06:00.000+08:00"], "currentTime":""}]})");
    const AuthenticateResponseData& response = *config().authenticateResponseData;

    EXPECT_EQ(response.lobbyServerDomains, QStringList{"a"});
    // No ports were sent, which leaves the list unset and not merely empty.
    EXPECT_FALSE(response.lobbyServerSocketPorts);
    EXPECT_EQ(Secrets::redact(response.internalToken), Secrets::MASK);
    ASSERT_NE(response.getBonusData(7), nullptr);
    // 15:06 at +08:00 is 07:06 in UTC; converting first keeps the test independent of the
    // machine's time zone.
    EXPECT_EQ(response.getBonusData(7)->lastClaim.toUTC().time(), QTime(7, 6));
    EXPECT_FALSE(response.getBonusData(7)->currentTime.isValid());
    EXPECT_EQ(response.getBonusData(8), nullptr);
}

TEST_F(Authentication, LobbyServersAreTriedPortByPortWithoutRepeats) {
    // Repeated domains and ports are dropped, and all ports of one domain come before the next
    // domain. Port 65537 must be left out and not cut to 16 bits, which would make it 1; port 0 is
    // left out as well.
    const std::tuple<QStringList, std::vector<int>, QStringList> cases[] = {
        {{"a", "b", "a"}, {1, 2, 1}, {"a:1", "a:2", "b:1", "b:2"}},
        {{"a", "b"}, {1}, {"a:1", "b:1"}},
        {{"a", "b"}, {1, 65537}, {"a:1"}},
        {{"a"}, {0}, {}},
        {{"a"}, {}, {}},
        {{}, {1}, {}},
    };
    for (const auto& [domains, ports, expected] : cases) {
        EXPECT_TRUE(setting().sockets.LoadSocketDomainsAndPorts(domains, ports));
        EXPECT_EQ(socketsTried(), expected);
    }
    // A list that is absent is refused, whereas an empty one is accepted above and simply gives
    // nothing to try.
    EXPECT_FALSE(setting().sockets.LoadSocketDomainsAndPorts(QStringList{"a"}, std::nullopt));
    EXPECT_THAT(socketsTried(), IsEmpty());
}

} // namespace
} // namespace vx

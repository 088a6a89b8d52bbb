/*
 * Runs log-ins against a fake HTTP endpoint and a fake lobby server, and checks what is sent,
 * shown, logged and kept. Options, stored logins and replies are set up first, since start() and
 * logIn() already act on them. An accepted reply names the lobby server; the client connects
 * there, sends a ping and then proves itself with the token from that reply. A refused or failed
 * one ends in a retry, another server or a dialog, and no lobby connection follows. The cached
 * login in the store and the passwords in the credentials are separate, and tests look at both.
 */
#include "client/model/ReferenceData.h"
#include "client/session/IAccountFeatures.h"
#include "client/session/Main.h"
#include "client/widgets/LoadingAnimation.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;
using samples::with;

class Authentication : public Scenario {
protected:
    std::vector<FakeHttp::Exchange> logins() const { return server.http.requests("auth.mas"); }
    QJsonObject lastLogin() const { return server.http.last("auth.mas").data(); }
    Json cachedLogin() const { return platform.store.get("currentAuthJson"); }
    static bool spinnerTurns() { return !viewsOf<LoadingAnimation>().empty(); }

    // The whole reply is replaced, so a refusal carries no tokens or server address.
    void refuseWith(const QJsonValue& errorCode) { authenticationReply = {{"errorCode", errorCode}}; }

    // A remembered login has two halves: operator and user name in the store, the password in the
    // credentials under "operator/name".
    void rememberBob() {
        platform.store.set("rememberLogin", true);
        platform.store.set("currentAuthJson", QJsonObject{{"operatorCode", "35"}, {"username", "bob"}});
        platform.credentials.secrets["35/bob"] = "bob's secret";
    }

    // The second leaves time for the replies and for any automatic retries, so callers see the
    // final state.
    void submitAndWait() {
        submitLogin();
        advance(1s);
    }
};

TEST_F(Authentication, AMemberGetsFromTheLoginScreenToAProvedSession) {
    options.language = "ko";
    server.http.route("gameNameDictionary.mas",
                      FakeHttp::envelope({{"items", QJsonArray{QJsonObject{{"enName", "Jade"}, {"xxName", "옥"}}}}}));
    logIn();

    EXPECT_THAT(logins(), SizeIs(1));
    EXPECT_EQ(lastLogin(), (QJsonObject{{"operatorCode", "35"},
                                        {"username", samples::USER_NAME},
                                        {"password", samples::PASSWORD},
                                        {"fromFriendInvite", false},
                                        {"_platform", "mobile"}}));
    EXPECT_THAT(server.connectionAttempts, ElementsAre("lobby.example:7000"));
    // The order matters: the ping is the first message on the new connection, and the proof with
    // token, language and kind of device comes second.
    EXPECT_THAT(server.allRequests().at(0), request("ping"));
    EXPECT_THAT(server.allRequests().at(1),
                request("authenticationIn", samples::INTERNAL_TOKEN, "ko", "DOWNLOAD", -1, ""));

    // The HTTP token of the accepted login travels in the path of later requests, so the
    // dictionary can be fetched only after it.
    const auto dictionary = server.http.last("gameNameDictionary.mas;jsessionid=" + samples::HTTP_TOKEN);
    EXPECT_EQ(dictionary.data(), (QJsonObject{{"language", "ko"}}));
    EXPECT_EQ(ReferenceData::Obj().TranslateTableName("Jade"), "옥");
}

// One way of arriving with the login details already at hand, either in the page address or among
// the start parameters.
struct HandOver {
    const char* name;
    QString pageQuery;
    QHash<QString, QString> startParameters;
    // What the endpoint must receive, apart from the two fields that the test adds for every case.
    QJsonObject sent;
    // What may stay in the store: the same fields without the secret one.
    QJsonObject cached;
};

class HandedOverLogin : public Authentication, public WithParamInterface<HandOver> {};

TEST_P(HandedOverLogin, GoesAheadAtOnceAndLeavesNoSecretBehind) {
    const LogCapture log;
    // An older login lies in the cache and has to be replaced by the new one, not mixed with it.
    platform.store.set("currentAuthJson", QJsonObject{{"operatorCode", "1"}});
    options.pageQuery = GetParam().pageQuery + "&p2pVerbose=1";
    options.startParameters = GetParam().startParameters;
    start();
    // Nothing is typed or tapped: starting is enough to send the login.
    EXPECT_TRUE(spinnerTurns());
    advanceUntil([this] { return !server.requests("authenticationIn").empty(); });

    EXPECT_EQ(lastLogin(), with(GetParam().sent, {{"fromFriendInvite", false}, {"_platform", "mobile"}}));
    EXPECT_EQ(cachedLogin().raw().toObject(), GetParam().cached);
    // The secrets of all cases share one beginning, so a single search finds any of them. The log
    // must also hold the lobby message, or an empty log would pass.
    EXPECT_THAT(log.text(), AllOf(HasSubstr("authenticationIn"), Not(HasSubstr("s3cret"))));
}

INSTANTIATE_TEST_SUITE_P(
    Authentication, HandedOverLogin,
    Values(HandOver{"PageToken",
                    "token=s3cret-token",
                    {},
                    {{"operatorCode", "35"}, {"accessToken", "s3cret-token"}},
                    {{"operatorCode", "35"}}},
           HandOver{
               "OperatorSite",
               "",
               {{"flag", "s3cret-flag"}, {"user-id", "77"}, {"time", "9"}, {"server", "s1"}},
               {{"operatorCode", "QRN"}, {"accountID", "77"}, {"time", "9"}, {"server", "s1"}, {"flag", "s3cret-flag"}},
               {{"operatorCode", "QRN"}, {"accountID", "77"}, {"time", "9"}, {"server", "s1"}}},
           HandOver{"SocialNetwork",
                    "",
                    {{"facebookUserID", "5"}, {"accessToken", "s3cret-social"}, {"name", "Ann"}},
                    {{"operatorCode", "fb2014"}, {"accessToken", "s3cret-social"}, {"name", "Ann"}},
                    {{"operatorCode", "fb2014"}, {"name", "Ann"}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Authentication, AGuestsTokenAndProofReachOnlyTheEndpoint) {
    const LogCapture log;
    options.pageQuery = "p2pVerbose=1";
    logIn(Account::Guest);

    EXPECT_EQ(lastLogin()["accessToken"], "Yn1_Exwns");
    const std::string proof = lastLogin()["secretKey"].toString().toStdString();
    EXPECT_THAT(proof, SizeIs(32));
    // Only the operator code is kept, so the token and the proof have to be produced again for the
    // next guest login.
    EXPECT_EQ(cachedLogin().raw().toObject(), (QJsonObject{{"operatorCode", "1"}}));
    EXPECT_THAT(log.text(), Not(AnyOf(HasSubstr("Yn1_Exwns"), HasSubstr(proof))));
}

TEST_F(Authentication, NeitherTheLogNorTheStoreHoldsAMembersSecrets) {
    const LogCapture log;
    options.pageQuery = "p2pVerbose=1";
    logIn();

    // Log and store are joined into one text, so each secret is searched for in both at once.
    const std::string written = log.text() + Json(platform.store.all()).serialized().toStdString();
    // Shows that messages really were logged, without which the searches below would prove
    // nothing.
    EXPECT_THAT(written, HasSubstr("SEND    >> [\"ping\"]"));
    for (const QString& secret :
         {QString("sesame"), samples::INTERNAL_TOKEN, samples::ACCESS_TOKEN, samples::HTTP_TOKEN})
        EXPECT_THAT(written, Not(HasSubstr(secret.toStdString())));
    // Nobody asked to be remembered here, so the password is not kept either.
    EXPECT_THAT(platform.credentials.secrets, IsEmpty());
}

TEST_F(Authentication, TheRememberedPasswordFollowsTheLastAcceptedLogin) {
    rememberBob();
    logIn();

    EXPECT_EQ(cachedLogin()["username"].text(), samples::USER_NAME);
    // Bob's entry is gone and Ann's has taken its place. Remembering was switched on along with
    // him, which is why hers is kept at all.
    EXPECT_EQ(platform.credentials.secrets, (QMap<QString, QString>{{"35/ann", samples::PASSWORD}}));
}

TEST_F(Authentication, ARefusalIsExplainedAndOnlyAWrongLoginClearsTheCache) {
    options.pageQuery = "op=QRN";
    start();
    // Codes come as text or as numbers. The maintenance message stands alone, while the others
    // begin with the operator from the page address.
    const struct {
        QJsonValue errorCode;
        QString message;
        bool clearsCache;
    } cases[] = {
        {"-1", text("mainternancealert") + " (-1)", false},
        {7, "QRN Games \n\n" + text("authenticationfailed") + " (7)", false},
        {104, "QRN Games \n\n" + text("wronglogin") + " (104)", true},
        {1001, "QRN Games \n\n" + text("wronglogin") + " (1001)", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message.toStdString());
        // Bob is put back in each round, because the refusals for a wrong login wipe him out.
        rememberBob();
        refuseWith(each.errorCode);
        submitAndWait();

        EXPECT_THAT(dialogs(), ElementsAre(each.message));
        EXPECT_FALSE(spinnerTurns());
        // The cached login and the password go together or stay together: 104 and 1001 remove
        // both, -1 and 7 neither.
        EXPECT_EQ(cachedLogin().exists(), !each.clearsCache);
        EXPECT_EQ(platform.credentials.secrets.isEmpty(), each.clearsCache);
        tap("okButton");
    }
    EXPECT_THAT(server.connectionAttempts, IsEmpty());
}

TEST_F(Authentication, RetriesThreeTimesWithWhatWasTypedAndThenAsks) {
    rememberBob();
    // A reply with a message but no code counts as a failure worth repeating, and the dialog shows
    // it as code 0.
    authenticationReply = {{"errorMessage", "busy"}};
    start();
    submitAndWait();

    // One attempt and three retries make 4. After OK the same round runs again, which makes 8.
    EXPECT_THAT(logins(), SizeIs(4));
    EXPECT_THAT(dialogs(), ElementsAre(text("authenticationfailed") + " (0)\n\n" + text("clickoktologinagain")));

    tap("okButton");
    advance(1s);
    ASSERT_THAT(logins(), SizeIs(8));
    for (const auto& login : logins()) {
        // Bob is still remembered, so retries that read the cache instead of the typed fields
        // would send his name.
        EXPECT_EQ(login.data()["username"], samples::USER_NAME);
        EXPECT_EQ(login.data()["password"], samples::PASSWORD);
    }

    // Cancelling ends the retries and also drops the cached login.
    tap("cancelButton");
    advance(1s);
    EXPECT_THAT(logins(), SizeIs(8));
    EXPECT_FALSE(cachedLogin().exists());
}

TEST_F(Authentication, ARefusedGuestIsNeverRetriedAsTheRememberedMember) {
    rememberBob();
    refuseWith(103);
    start();
    // Bob already stands in the name field, so a retry that read the fields would turn the guest
    // into him.
    ASSERT_EQ(textOf("txtUsername"), "bob");
    tap("playForFunButton");
    advance(1s);

    // The same 1 + 3 attempts as for a member, each of them without a user name.
    ASSERT_THAT(logins(), SizeIs(4));
    for (const auto& login : logins())
        EXPECT_FALSE(login.data().contains("username"));
    EXPECT_THAT(dialogs(), ElementsAre(hasText("MOBILE GUEST \n" + text("error103mobile") + " (103)")));
}

TEST_F(Authentication, WithNobodyRememberedARefusedGuestIsRetriedFromTheFields) {
    refuseWith(103);
    start();
    tap("playForFunButton");
    advance(1s);

    // With no remembered member the retry goes through the login fields. They are empty, so the
    // player is asked for a name and no second request goes out.
    EXPECT_THAT(logins(), SizeIs(1));
    EXPECT_THAT(dialogs(), ElementsAre(text("enterusername")));
}

TEST_F(Authentication, FailsOverQuietlyAndTellsThePlayerOnlyWhenNoServerIsLeft) {
    // Two domains with one port and one protocol give two addresses, tried in this order.
    options.overlay["authenticateConfig.json"] = R"({"AuthenticateConfig": {"domains": ["a.example", "b.example"],
        "httpPorts": [80], "httpProtocols": ["https://"], "authURL": "/auth.mas"}})";
    // Held requests stay open until the test answers them, so the state between two failures can
    // be looked at.
    server.http.hold("auth.mas");
    start();
    submitAndWait();

    // An answer that is not JSON counts as a failed server. The next address is tried with the
    // spinner still turning and no dialog.
    server.http.last("https://a.example/auth.mas").answer(FakeHttp::body("<html>Bad gateway</html>"));
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(spinnerTurns());

    // No address is left after this one, so now the player is told, and the login button works
    // again once he confirms.
    server.http.last("https://b.example/auth.mas").answer(FakeHttp::failure());
    EXPECT_THAT(dialogs(), ElementsAre(text("authenticationfailed")));
    EXPECT_FALSE(spinnerTurns());
    tap("okButton");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(canTap("loginButton"));
}

TEST_F(Authentication, AnAcceptanceWithoutALobbyServerEndsTheSessionAndFreesTheScreen) {
    start();
    // No port list at all, and a list whose only port is 0: the login is accepted, but there is
    // nowhere to connect to.
    for (const QJsonValue& ports : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonArray{0})}) {
        authenticationReply = with(samples::authenticationReply(), {{"lobbyServerSocketPorts", ports}});
        submitAndWait();

        EXPECT_THAT(dialogs(), ElementsAre(text("connclose")));
        EXPECT_FALSE(spinnerTurns());
        tap("okButton");
    }
    EXPECT_THAT(server.connectionAttempts, IsEmpty());
}

// Stands in for a social platform that is present, and notes what the client tells it.
struct SocialLayerWithAPlatform final : ISocialLayer {
    void start(const Json&) override {}
    bool requestAppRequests() override { return true; }
    bool cameByFriendInvite() const override { return true; }
    void setServerAuthenticated(bool authenticated) override { verdicts << authenticated; }
    void loadGifts(const Json& reply) override { gifts = reply["allGifts"].text(); }

    // One entry for each reported outcome, in the order they came.
    QList<bool> verdicts;
    QString gifts;
};

TEST_F(Authentication, ASocialPlatformGoesFirstAndHearsTheOutcome) {
    options.startParameters = {{"facebookUserID", "5"}, {"accessToken", "social-token"}};
    authenticationReply["allGifts"] = QJsonArray{"rose"};
    server.http.hold("auth.mas");
    start();
    // The platform is installed while the first login is still held, so it is there to hear that
    // login fail.
    auto& social = Runtime::install<ISocialLayer, SocialLayerWithAPlatform>();
    server.http.last("auth.mas").answer(FakeHttp::failure());

    // With a platform present this check starts no login of its own, so the count stays at 1.
    Main::Obj().CheckConditionsToLoadLobbyOrLoginScreen();
    EXPECT_THAT(logins(), SizeIs(1));

    Main::Obj().StartHttpConnecting(true);
    EXPECT_EQ(lastLogin()["fromFriendInvite"], true);
    // The second attempt is accepted: the platform hears true after the earlier false, and
    // receives the gifts from the same reply.
    server.http.last("auth.mas").answer(FakeHttp::envelope(authenticationReply));
    EXPECT_THAT(social.verdicts, ElementsAre(false, true));
    EXPECT_EQ(social.gifts, "rose");
}

// The device is handed to the base class at construction, before any login, and it turns the
// reported kind from "DOWNLOAD" into "ANDROID".
class OnAPhone : public Scenario {
protected:
    OnAPhone() : Scenario(androidPhone()) {}
};

TEST_F(OnAPhone, TheServerIsToldTheKindOfDevice) {
    logIn();
    EXPECT_THAT(server.allRequests(),
                Contains(request("authenticationIn", samples::INTERNAL_TOKEN, "en", "ANDROID", -1, "")));
}

} // namespace
} // namespace vx

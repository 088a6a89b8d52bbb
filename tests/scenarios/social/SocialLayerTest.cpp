/*
 * Checks the layer between the game and the social networks: which platforms are registered, whose
 * data fills the player's profile, and how friends, invitations and gift requests are kept. The
 * manager holds the platforms and the profile, and the request store holds the lists. Recording
 * platforms note each call, and the tests feed their answers by hand. Login depends on this layer,
 * because it waits until the last page of app requests is in.
 */
#include "client/session/Main.h"
#include "screens/lobby/UILobbyScreen.h"
#include "support/Scenario.h"
#include "support/SocialNetwork.h"

namespace vx {

namespace {

using samples::appRequest;
using samples::socialPage;
using samples::socialUser;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum SocialForm;
using enum SocialType;

// Every profile made here is called Ann, so profiles differ by id and picture address alone.
SocialProfile profileOf(const QString& id, const QString& pictureUrl = {}) {
    SocialProfile profile;
    profile.loadFrom(socialUser(id, "Ann", pictureUrl));
    return profile;
}

class Social : public Scenario {
protected:
    SocialManager& manager = SocialManager::Obj();
    FBSocialRequests& store = FBSocialRequests::Obj();
};

TEST_F(Social, TheRegistryShipsEmpty) {
    logIn();
    for (const SocialType type : {FACEBOOK, GAME_CENTER, UNKNOWN})
        EXPECT_EQ(manager.GetSocialPlatform(type), nullptr);

    // Without a platform both calls must end quietly, with no claim sent and no alert. The empty
    // invitation further down does raise one, since the choice of friends is checked first.
    SendRequestOrClaimGift(FORM_INBOX_GIFT_RECEIVED, {}, "rose");
    manager.SendInvitationToNewFBFriends({"token"});
    EXPECT_THAT(server.http.requests("claim.mas"), IsEmpty());
    EXPECT_THAT(dialogs(), IsEmpty());

    manager.SendInvitationToNewFBFriends({});
    EXPECT_THAT(dialogs(), ElementsAre(hasText("To select friends")));
}

TEST_F(Social, TheStartConnectsOnlyWhatNeedsNoQuestion) {
    // The platforms have to be on offer before the start, which decides what to register and
    // connect.
    for (const SocialType type : {FACEBOOK, GAME_CENTER, GOOGLE_PLUS, UNKNOWN})
        RecordingPlatform::offer(type);
    start();
    EXPECT_THAT(RecordingPlatform::of(FACEBOOK).takeCalls(), IsEmpty());
    EXPECT_THAT(RecordingPlatform::of(GAME_CENTER).takeCalls(), ElementsAre("connect"));
    // Being offered is not enough: these two types are not taken into the registry.
    EXPECT_EQ(manager.GetSocialPlatform(GOOGLE_PLUS), nullptr);
    EXPECT_EQ(manager.GetSocialPlatform(UNKNOWN), nullptr);
}

TEST_F(Social, TheHighestPlatformLeadsThePlayersProfile) {
    RecordingPlatform& network = logInSocially(*this);
    const SocialProfile& profile = manager.currentPlayerProfile;
    const auto refresh = [this](SocialPlayerData data) { return manager.RefreshPlayerData(data); };

    // Data without a player id is turned away.
    EXPECT_FALSE(refresh({.socialType = FACEBOOK, .name = "Nobody"}));
    refresh({.socialType = GAME_CENTER, .playerId = "g", .name = "Gamer", .highestScore = 90, .rankInFriendList = 3});
    refresh({.socialType = FACEBOOK, .playerId = "5", .name = "Ann", .highestScore = 90});
    // The lower platform does not replace the name or id from Facebook, but it fills in the email
    // that Facebook left out.
    refresh({.socialType = GOOGLE_PLUS, .playerId = "p", .name = "Plus", .email = "ann@mail.example"});
    EXPECT_EQ(std::tie(profile.id, profile.name, profile.email), std::make_tuple("5", "Ann", "ann@mail.example"));
    // The rank from Game Center survives, because the later data brought none.
    EXPECT_EQ(manager.cachedRankInFriendList, 3);
    EXPECT_THAT(network.takeCalls(), ElementsAre("score"));

    // A different id on the leading platform means another player, so the profile starts afresh:
    // the email is emptied, the rank falls to 0, and the score becomes 10 although 90 was higher.
    refresh({.socialType = FACEBOOK, .playerId = "6", .name = "Bob", .highestScore = 10});
    EXPECT_EQ(std::tie(profile.id, profile.email, profile.highScore), std::make_tuple("6", "", 10U));
    EXPECT_EQ(manager.cachedRankInFriendList, 0);
    EXPECT_EQ(SocialManager::CompareSocial(TWITTER, UNKNOWN), -1);
}

TEST_F(Social, AFriendsScoreBringsAPictureAddressWithTheIdEncoded) {
    start();
    FriendListData friends;
    // The bare 7 is not a friend object and is skipped, which leaves two friends.
    friends.addProfileFromFriendsData(FACEBOOK, QJsonArray{socialUser("../1?", "Ann"), 7, socialUser("2", "Bob")});
    friends.addProfileFromScoresData(FACEBOOK,
                                     QJsonArray{QJsonObject{{"user", socialUser("../1?", "Ann")}, {"score", 40}}});
    // The score was merged into the friend with the same id, or there would be three.
    ASSERT_THAT(friends.items(), SizeIs(2));
    // The slash and the question mark in the id are encoded, so they cannot change the path or
    // begin the query of the address.
    EXPECT_THAT(friends.items()[0].pictureUrl, hasText("/..%2F1%3F/picture?width=50&height=50"));
    EXPECT_EQ(friends.getExistingHighScore("../1?", FACEBOOK), 40U);
    // Scores are kept by platform, and an unknown pair of id and platform gives 0.
    EXPECT_EQ(friends.getExistingHighScore("../1?", GAME_CENTER), 0U);
}

TEST_F(Social, AnInvitedFriendRestsForTwelveHours) {
    const SocialProfile ann = profileOf("1", "https://p/1");
    const auto invitedAt = double(clock.epochMs());
    EXPECT_EQ(ann.UniqueKey(), "524ad826e8f7dae057906e334abbaebb");
    // Written before the start, because the client reads the earlier invitations from the store
    // when it starts.
    platform.store.set("lastTimeInvitedFriends",
                       QJsonArray{QJsonObject{{"key", ann.UniqueKey()}, {"time", invitedAt}}});
    start();

    EXPECT_FALSE(store.CheckAbleToInvite(ann));
    // Twelve hours are 12 * 3600 * 1000 = 43,200,000 ms. One millisecond less is still too soon,
    // and the exact span is enough.
    EXPECT_FALSE(store.CheckAbleToInvite(ann, invitedAt + 43'199'999));
    EXPECT_TRUE(store.CheckAbleToInvite(ann, invitedAt + 43'200'000));

    store.SetLastTimeInvite(profileOf("2"), invitedAt);
    EXPECT_FALSE(store.CheckAbleToInvite(profileOf("2")));
    EXPECT_TRUE(store.CheckAbleToInvite(profileOf("3")));
}

TEST_F(Social, ALoginWaitsForAllAppRequestsAndDeletesTheInvitations) {
    RecordingPlatform& network = startSocialLogin(*this);
    // The link to a next page keeps the login waiting. The junk entry is skipped.
    network.answerRequests(socialPage({appRequest("10", "invite_0", "1"), appRequest("11", "send_rose", "2"), "junk"},
                                      "https://n/requests?limit=25&after=a%3D"));
    // The next page is asked for with the limit and cursor from the link, and the cursor a%3D is
    // decoded to a=.
    EXPECT_THAT(network.takeCalls(), ElementsAre("requests", "requests 25 after a="));
    EXPECT_THAT(server.http.requests("auth.mas"), IsEmpty());

    // This page has no link and so completes the list. It repeats request 11 and holds one entry
    // without data; neither may disturb the lists.
    network.answerRequests(socialPage(
        {appRequest("11", "send_rose", "2"), appRequest("12", "askfor_rose", "3"), QJsonObject{{"id", "13_5"}}}));
    advance(1s);
    // The invitation is deleted under its request id joined with the player's own id, and the
    // login is told that an invitation brought the player.
    EXPECT_THAT(network.takeCalls(), ElementsAre("delete 10_5"));
    EXPECT_EQ(server.http.last("auth.mas").data()["fromFriendInvite"], true);
    EXPECT_TRUE(network.serverAuthenticated);

    // A later answer neither doubles 11, drops 12 nor starts a second login.
    network.answerRequests(socialPage({appRequest("11", "send_rose", "2")}));
    EXPECT_THAT(store.GetRequestIds(FORM_INBOX_GIFT_RECEIVED), ElementsAre("11"));
    EXPECT_THAT(store.GetRequestIds(FORM_INBOX_REQUEST_RECEIVED), ElementsAre("12"));
    EXPECT_THAT(server.http.requests("auth.mas"), SizeIs(1));
}

TEST_F(Social, FriendsAreListedByTheirWholeIdsAndAnyValidGift) {
    // The replies mix forms on purpose: recipients come as text, as numbers and as one string with
    // commas, and all must be read.
    authenticationReply["invalidGiftRequests"] = QJsonArray{"100", "300"};
    authenticationReply["giftSent"] = QJsonArray{QJsonObject{{"requestId", "1"}, {"to", QJsonArray{"912", 345}}}};
    authenticationReply["giftRequested"] = QJsonArray{QJsonObject{{"requestId", "2"}, {"to", "12,77"}}};
    logInSocially(*this, {appRequest("100", "send_rose", "912"), appRequest("10", "send_rose", "912"),
                          appRequest("300", "send_rose", "345"), appRequest("20", "askfor_rose", "912"),
                          appRequest("21", "askfor_rose", "12")});

    const auto listed = [this](SocialForm form) {
        QStringList ids{"12", "345", "912"};
        // Keeps the ids that the store would list on the given page.
        ids.removeIf([&](const QString& id) { return !store.CheckAbleToSendRequestOrClaimGift(profileOf(id), form); });
        return ids;
    };
    // Gifts have gone to 912 and 345. Comparing parts of ids would also find 12 inside 912 and
    // leave nobody.
    EXPECT_THAT(listed(FORM_SEND_GIFT), ElementsAre("12"));
    // 12 has already been asked, in the string 12,77.
    EXPECT_THAT(listed(FORM_REQUEST_GIFT), ElementsAre("345", "912"));
    // 912 sent two gifts, of which 100 is invalid but 10 is good, and one good gift is enough. The
    // single gift from 345 is invalid.
    EXPECT_THAT(listed(FORM_INBOX_GIFT_RECEIVED), ElementsAre("912"));
    // 912 asked too, but has already been sent a gift.
    EXPECT_THAT(listed(FORM_INBOX_REQUEST_RECEIVED), ElementsAre("12"));
}

TEST_F(Social, TheNextLoginInheritsNoLists) {
    authenticationReply["allGifts"] = QJsonArray{"rose", "tulip"};
    authenticationReply["giftSent"] = QJsonArray{QJsonObject{{"requestId", "1"}, {"to", "2"}}};
    logInSocially(*this, {appRequest("10", "send_rose", "2")}).answerFriends(socialPage({socialUser("2", "Bob")}));

    guarded([] { Main::Obj().Logout(); });
    advance(1s);
    // Goes back to the plain reply, so whatever the store still held would have to come from the
    // first login.
    authenticationReply = samples::authenticationReply();
    logIn();
    EXPECT_THAT(store.lists().giftSent, IsEmpty());
    EXPECT_THAT(store.lists().receivedGifts, IsEmpty());
    EXPECT_THAT(store.lists().ingameFriendsData.items(), IsEmpty());
    EXPECT_EQ(store.GIFT1_ID(), "rose");
}

TEST_F(Social, PagingEndsAtALoopAndAtFiveThousandFriends) {
    RecordingPlatform& network = logInSocially(*this);
    // The first answer leads to the cursor a. The second names the same cursor again, which would
    // go round for ever, so no further page is asked for.
    for (const char* next : {"https://n?after=a", "https://n?after=a", "https://n"})
        network.answerFriends(socialPage({}, next));
    EXPECT_THAT(network.takeCalls(), ElementsAre("friends 1000 after a"));

    QJsonArray crowd;
    // This makes 4999 friends, one below the limit, so the next page is still fetched. Its single
    // friend reaches 5000, and the cursor c is not followed.
    for (int id = 1; id < 5000; ++id)
        crowd.append(QJsonObject{{"id", id}});
    network.answerInvitable(socialPage(crowd, "https://n?after=b"));
    network.answerInvitable(socialPage({socialUser("last", "Zed")}, "https://n?after=c"));
    EXPECT_THAT(network.takeCalls(), ElementsAre("invitable 1000 after b"));
}

TEST_F(Social, ASentGiftDeletesTheRequestsThatItAnswers) {
    RecordingPlatform& network =
        logInSocially(*this, {appRequest("20", "askfor_rose", "12"), appRequest("21", "askfor_rose", "912"),
                              appRequest("22", "askfor_tulip", "912"), appRequest("23", "askfor_rose", "7")});
    QJsonArray recipients;
    manager.eventRaised.connect(lifetime,
                                [&](const SocialEvent& event) { recipients = event.data["response"]["to"].toArray(); });

    // A response without a request id is passed over and causes no call.
    store.ProcessSendRequestOrClaimGiftResponse(SocialEvent::SEND_OR_ASKFOR_GIFT, QJsonObject{}, network);
    store.ProcessSendRequestOrClaimGiftResponse(
        SocialEvent::SEND_OR_ASKFOR_GIFT, QJsonObject{{"request", "30"}, {"to", QJsonArray{"912", "7"}}}, network);
    // Cleared here, so that the recipients compared at the end can come only from the event raised
    // by the details below.
    recipients = {};
    store.ProcessSocialRequestInfoResponse(appRequest("30", "send_rose", "5"), network);
    // The details are asked for with the first recipient's id. Of the open requests, 21 and 23
    // come from recipients and ask for the gift that was sent; 20 is from somebody else and 22
    // wants a tulip, so both stay.
    EXPECT_THAT(network.takeCalls(), ElementsAre("info 30_912", "delete 21", "delete 23"));
    EXPECT_EQ(recipients, (QJsonArray{"912", "7"}));
}

TEST_F(Social, ATournamentWinGoesToTheFeed) {
    RecordingPlatform& network = logInSocially(*this);
    // Sharing starts from the lobby's data, and the three texts must reach the platform unchanged
    // and in order.
    viewsOf<UILobbyScreen>().at(0)->lobbyData.winReadyToShare("Cup", "3", "5 RMB");
    EXPECT_THAT(network.takeCalls(), ElementsAre("feed Cup 3 5 RMB"));
}

} // namespace

} // namespace vx

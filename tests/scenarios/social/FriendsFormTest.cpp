/*
 * Drives the form in which a player invites friends, sends or asks for gifts and claims received
 * ones. A recording platform stands in for the social network: the tests feed it pages of friends
 * and requests, tap through the form, and compare the calls it noted. Claims go to the game server
 * over HTTP instead. Friends and requests arrive separately, so the names listed depend on both
 * having been answered.
 */
#include "client/session/Main.h"
#include "client/widgets/LoadingAnimation.h"
#include "screens/social/UISendReceiveGiftsForm.h"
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

class FriendsForm : public Scenario {
protected:
    static void show(SocialForm form) {
        guarded([form] { UISendReceiveGiftsForm::Obj().Show(form); });
    }
    static QStringList names() { return textsIn("holder"); }

    // The filter is applied with the Return key, after the text has been typed.
    void search(const QString& name) {
        type("searchInput", name);
        pressKey(Qt::Key_Return);
    }

    /// Ann has sent two gifts and Bob one.
    void openReceivedGifts() {
        RecordingPlatform& network =
            logInSocially(*this, {appRequest("10", "send_rose", "1"), appRequest("11", "send_rose", "1"),
                                  appRequest("12", "send_rose", "2"), appRequest("13", "askfor_rose", "3")});
        // The form is opened before the friends are known, so it also has to fill itself when
        // their page arrives. Hanna's request for a gift is in the inbox but must not count as a
        // gift.
        guarded([] { ShowCollectGiftOrSendHelp(); });
        network.answerFriends(friends);
    }

    const QJsonObject friends = socialPage({socialUser("1", "Ann"), socialUser("2", "Bob"), socialUser("3", "Hanna")});
};

TEST_F(FriendsForm, WithoutAPlatformItStaysEmpty) {
    logIn();
    guarded([] { ShowCollectGiftOrSendHelp(); });
    // With no argument the form does not open when there is nothing to collect; passing true opens
    // it even so.
    EXPECT_FALSE(UISendReceiveGiftsForm::IsCreated());

    guarded([] { ShowCollectGiftOrSendHelp(true); });
    tap("TMobileSendReceiveGiftsForm/giftButton");
    EXPECT_TRUE(canTap("TMobileSendReceiveGiftsForm/giftButton"));
    EXPECT_THAT(names(), IsEmpty());
    tap("TMobileSendReceiveGiftsForm/closeButton");
    EXPECT_FALSE(UISendReceiveGiftsForm::IsShown());
}

TEST_F(FriendsForm, AnEmptyListIsLookedAtOnceMore) {
    logInSocially(*this);
    // Other views may show spinners too, so the form's own is measured against the number before
    // it opened.
    const auto spinnersBefore = viewsOf<LoadingAnimation>().size();
    show(FORM_SEND_GIFT);
    EXPECT_THAT(viewsOf<LoadingAnimation>(), SizeIs(spinnersBefore + 1));
    // The spinner must be gone after the first look and must not come back with the second.
    for (int look = 0; look < 2; ++look) {
        advance(2s);
        EXPECT_THAT(viewsOf<LoadingAnimation>(), SizeIs(testing::Le(spinnersBefore)));
    }
}

TEST_F(FriendsForm, InvitedFriendsLeaveTheList) {
    RecordingPlatform& network = logInSocially(*this);
    show(FORM_INVITE);
    // The login asked for the friends, and the invitable ones follow, so the exact order counts.
    EXPECT_THAT(network.takeCalls(), ElementsAre("friends", "invitable"));
    network.answerInvitable(friends);
    EXPECT_FALSE(isShown("sendGiftButton"));

    tapText("Ann");
    tapText("Hanna");
    tap("proceedButton");
    FBSocialRequests& store = FBSocialRequests::Obj();
    store.ProcessSendRequestOrClaimGiftResponse(SocialEvent::SEND_FRIEND_INVITE, QJsonObject{{"request", "9"}},
                                                network);
    // The invitation's data names the list positions 0 and 2, while the recipients are the ids 1
    // and 3. The answer gives only a request id, so its details are asked for next.
    EXPECT_THAT(network.takeCalls(), ElementsAre("sendFriendInvite invite_0,2 1,3", "info 9"));

    const QString now = clock.now().toUTC().toString("yyyy-MM-dd'T'HH:mm:ss'+00:00'");
    // A position past the end, a negative one and a missing one must remove nobody. The last entry
    // takes out positions 0 and 2, Ann and Hanna, which leaves Bob.
    for (const char* data : {"invite_99", "invite_-1", "invite_", "invite_0,2"})
        store.ProcessSocialRequestInfoResponse(QJsonObject{{"data", data}, {"created_time", now}}, network);
    EXPECT_THAT(names(), ElementsAre("Bob"));
}

TEST_F(FriendsForm, OnlyShownAndTickedFriendsAreSentAnything) {
    // The gift must be in the reply before the login reads it.
    authenticationReply["allGifts"] = QJsonArray{"rose"};
    RecordingPlatform& network = logInSocially(*this);
    network.answerFriends(friends);
    show(FORM_SEND_GIFT);
    // Discards the calls made so far, so that the later match holds the sent gifts alone.
    network.takeCalls();

    tap("proceedButton");
    EXPECT_THAT(dialogs(), ElementsAre(text("nofriendsselected")));
    tap("okButton");

    tapText("Bob");
    // Bob stays ticked but is filtered out. The search ignores case and looks inside names, so ANN
    // finds Hanna as well.
    search("ANN");
    EXPECT_THAT(names(), ElementsAre("Ann", "Hanna"));
    tap("selectAllTick");
    tap("proceedButton");
    search("");
    // A second tap unticks Ann. With the filter gone Bob's hidden tick counts again, and the
    // second gift goes to 2 and 3.
    tapText("Ann");
    tap("proceedButton");
    EXPECT_THAT(network.takeCalls(),
                ElementsAre("sendOrAskForGift send_rose 1,3 send", "sendOrAskForGift send_rose 2,3 send"));

    search("Bob");
    tap("requestGiftButton");
    // Changing to the request page drops the filter, and the send below shows that the earlier
    // ticks are gone too.
    EXPECT_THAT(names(), SizeIs(3));
    search("Bob");
    tap("selectAllTick");
    tap("proceedButton");
    EXPECT_THAT(network.takeCalls(), ElementsAre("sendOrAskForGift askfor_rose 2 askfor"));
}

TEST_F(FriendsForm, DraggingScrollsAndTicksNobody) {
    RecordingPlatform& network = logInSocially(*this);
    network.answerFriends(friends);
    show(FORM_SEND_GIFT);
    // Three rows fit, so there is nothing to scroll yet; the next page brings the list to six.
    EXPECT_FALSE(isShown("holder/messageThumb"));

    network.answerFriends(socialPage({socialUser("4", "Dan", "https://pictures.example/4"), socialUser("5", "Eve"),
                                      socialUser("6", "Fay", "assets/x2/lobby_common.png")}));
    EXPECT_THAT(server.http.requests("pictures.example/4"), SizeIs(1));
    // The drag begins on a row's button, where a plain tap would have ticked the friend.
    drag("friend_row_button[3]", {0, -200});
    advance(1s);
    EXPECT_GT(find<ScrollWindow>("holder/friends").offset(), 90);
    EXPECT_THAT(find<UIFriendsHolder>("holder").getSelectedItems(), IsEmpty());
    // Fay's picture address is a path to one of the client's own assets, and must not be loaded as
    // a picture.
    EXPECT_EQ(find<UIAvatar>("friend_row_button[5]/avatar").picture(), nullptr);
}

TEST_F(FriendsForm, ClaimedGiftsLeaveTheListForGood) {
    openReceivedGifts();
    EXPECT_THAT(names(), ElementsAre("Ann", "Bob"));
    tap("proceedButton");
    // The first claim is still unanswered, so the second tap must not send the same ids again.
    tap("proceedButton");
    ASSERT_THAT(server.http.requests("claim.mas"), SizeIs(1));
    EXPECT_EQ(server.http.last("claim.mas").data(),
              (QJsonObject{{"requestId", QJsonArray{"10", "11", "12"}}, {"uid", "5"}}));

    // An answer that cannot be read shows no alert but must release the form, or the next tap
    // could not claim again.
    server.http.last("claim.mas").answer(FakeHttp::body("<html>"));
    EXPECT_THAT(dialogs(), IsEmpty());

    tap("proceedButton");
    server.http.last("claim.mas")
        .answer(FakeHttp::envelope({{"successfulReqIds", QJsonArray{"12"}}, {"invalidReqIds", QJsonArray{10, 11}}}));
    EXPECT_THAT(dialogs(), ElementsAre(hasText("You've claimed 1 gift successfully! \n"
                                               "2 gifts are invalided and cannot be claimed.")));
    // Bob's one gift was claimed, so he goes. Ann's two were refused and she stays.
    EXPECT_THAT(names(), ElementsAre("Ann"));

    // Another pass over the requests must not bring the claimed 12 back.
    RecordingPlatform::of().answerRequests(socialPage({}));
    EXPECT_THAT(FBSocialRequests::Obj().GetRequestIds(FORM_INBOX_GIFT_RECEIVED), ElementsAre("10", "11"));
}

TEST_F(FriendsForm, TheFormAndItsClaimGoWithTheLobby) {
    openReceivedGifts();
    tap("proceedButton");
    guarded([] { Main::Obj().Logout(); });
    // The answer comes after the logout has destroyed the form, so it must neither open an alert
    // nor create the form anew.
    server.http.last("claim.mas").answer(FakeHttp::envelope({{"successfulReqIds", QJsonArray{"12"}}}));
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_FALSE(UISendReceiveGiftsForm::IsCreated());
}

TEST_F(FriendsForm, WithoutGiftsItOpensOnTheFriendsWhoAskedForOne) {
    logInSocially(*this, {appRequest("13", "askfor_rose", "3")}).answerFriends(friends);
    guarded([] { ShowCollectGiftOrSendHelp(true); });
    // With no gift to collect, the page of requests comes first, and its button answers them by
    // sending a gift.
    EXPECT_THAT(names(), ElementsAre("Hanna"));
    EXPECT_FALSE(canTap("sendGiftButton"));
    EXPECT_EQ(textOf("proceedButton"), "SEND GIFT");
}

} // namespace

} // namespace vx

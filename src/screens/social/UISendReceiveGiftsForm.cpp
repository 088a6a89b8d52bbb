/*
 * Fills a panel of friends and sends what the player picks there. A tap on a tab goes through
 * showView(), which stores the view before anything else, because the row building, the event
 * handling and proceed() read it. Rows are built from the lists in FBSocialRequests, either at
 * once or when a social event reports new data. The tick and the search field then act on those
 * rows through the holder, and proceed() turns the ticked ones into a request.
 */
#include "screens/social/UISendReceiveGiftsForm.h"

#include "client/config/Language.h"
#include "client/session/Director.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"
#include "screens/social/SocialActions.h"
#include "screens/social/SocialManager.h"

namespace vx {

namespace {

// The pause between finding no friends and looking again.
constexpr Seconds WAIT_FOR_FRIENDS{2};

// The sending view has no case of its own: it takes the default.
QString proceedTextKey(SocialForm form) {
    switch (form) {
    case SocialForm::FORM_INVITE:
        return "invite";
    case SocialForm::FORM_INBOX_GIFT_RECEIVED:
        return "collectgift";
    case SocialForm::FORM_REQUEST_GIFT:
        return "requestgift";
    default:
        return "sendgift";
    }
}

// The tab of the open view cannot be touched, so tapping it again does not clear the search and
// rebuild the rows.
void setPressed(VxButton& tab, bool pressed) {
    tab.jumpToFrame(pressed ? VxButton::DOWN : VxButton::UP);
    tab.setTouchable(!pressed);
}

} // namespace

UISendReceiveGiftsForm::UISendReceiveGiftsForm() : UIHolder(viewSettings("lobby_common/TMobileSendReceiveGiftsForm")) {}

void UISendReceiveGiftsForm::declareParts(PartBinder& parts) {
    parts.bind("background", background);
    parts.bind("closeButton", closeButton);
    parts.bind("inviteFriendsButton", inviteFriendsButton);
    parts.bind("giftButton", giftButton);
    parts.bind("sendGiftButton", sendGiftButton);
    parts.bind("requestGiftButton", requestGiftButton);
    parts.bind("acceptGiftButton", acceptGiftButton);
    parts.bind("inviteHint", inviteHint);
    parts.show<UIImage>("searchBg_up");
    parts.show<UIImage>("searchIcon");
    parts.bind("searchInput", searchInput);
    parts.bind("selectAllTick", selectAllTick);
    parts.bind("holder", holder);
    parts.bind("proceedButton", proceedButton);
}

// Connections are tied to lifetime(), since some signals, such as that of SocialManager, do not
// belong to this form.
void UISendReceiveGiftsForm::built() {
    Helpers::addHalfDarkBackground(*background);
    Helpers::AlignToStage(*this, HAlign::Right);
    inviteHint->setText(Language::Obj().text("invitehint"));

    // The tick's frames are its two states, which a press must not change.
    selectAllTick->RemoveEvent();
    selectAllTick->setHasClickTapSound(true);

    // Scale 1 keeps a tab at its size while it is held down. Two tabs, giftButton and
    // acceptGiftButton, lead to the same view of received gifts.
    const auto setUpTab = [this](VxButton& tab, const QString& textKey, SocialForm form) {
        tab.setScaleWhenDown(1);
        setUp(tab, textKey, [this, form] { showView(form); });
    };
    setUpTab(*inviteFriendsButton, "invite", SocialForm::FORM_INVITE);
    setUpTab(*giftButton, "gifts", SocialForm::FORM_INBOX_GIFT_RECEIVED);
    setUpTab(*sendGiftButton, "send", SocialForm::FORM_SEND_GIFT);
    setUpTab(*requestGiftButton, "request", SocialForm::FORM_REQUEST_GIFT);
    setUpTab(*acceptGiftButton, "accept", SocialForm::FORM_INBOX_GIFT_RECEIVED);
    setUp(*selectAllTick, "selectall", [this] { toggleSelectAll(); });
    setUp(*proceedButton, "sendgift", [this] { proceed(); });
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);

    searchInput->setPrompt(Language::Obj().text("search"));
    searchInput->enter.connect(lifetime(), [this] { search(); });

    SocialManager::Obj().eventRaised.connect(lifetime(),
                                             [this](const SocialEvent& event) { handleSocialEvent(event); });
    // The friends are asked for as soon as the form is built, so that the gift views may have them
    // by the time they open. Without a platform nothing is asked.
    if (CSocialBase* platform = SocialManager::facebook())
        platform->GetFriendsWhoPlayWithMe({});
}

void UISendReceiveGiftsForm::setUp(VxButton& button, const QString& textKey, std::function<void()> action) {
    button.setFontName(Language::VX_NIUNIU());
    button.setText(Language::Obj().text(textKey, LetterCase::Upper));
    button.clickTap.connect(lifetime(), std::move(action));
}

void UISendReceiveGiftsForm::Show(SocialForm form) {
    Director::instance().TopLayer().addChild(shared(this));
    showView(form);
}

void UISendReceiveGiftsForm::Close() {
    spinner.end();
    removeFromParent();
}

// The search text is emptied before the rows are built, so a new view starts unfiltered. The tabs
// are first released together and then the right ones pressed, which spares tracking which were
// down before.
void UISendReceiveGiftsForm::showView(SocialForm form) {
    view = form;
    searchInput->setText({});
    for (const auto& tab : {inviteFriendsButton, giftButton, sendGiftButton, requestGiftButton, acceptGiftButton})
        setPressed(*tab, false);

    CSocialBase* const platform = SocialManager::facebook();
    if (!platform)
        return;

    const bool isInviting = view == SocialForm::FORM_INVITE;
    proceedButton->setText(Language::Obj().text(proceedTextKey(view), LetterCase::Upper));
    inviteHint->setVisible(isInviting);
    for (const auto& tab : {sendGiftButton, requestGiftButton, acceptGiftButton})
        tab->setVisible(!isInviting);

    // Invitable friends are fetched anew, so the old rows go at once and the new ones come when
    // handleSocialEvent() hears of the answer. The gift views are built straight away from the
    // friends already known.
    if (isInviting) {
        setPressed(*inviteFriendsButton, true);
        removeRows();
        platform->GetInvitableFriendsData({});
    } else {
        pressGiftTab();
        UpdateFriendsLists();
    }
}

// Two tabs are down in a gift view: giftButton for the group, and one of the three that showView()
// reveals beside it.
void UISendReceiveGiftsForm::pressGiftTab() {
    setPressed(*giftButton, true);
    if (view == SocialForm::FORM_INBOX_GIFT_RECEIVED)
        setPressed(*acceptGiftButton, true);
    else if (view == SocialForm::FORM_REQUEST_GIFT)
        setPressed(*requestGiftButton, true);
    else
        setPressed(*sendGiftButton, true);
}

// An empty list on the first call starts the wait and returns. The next call, from the timer or
// from a social event, finds secondLook in use, so it goes on and ends the wait even if the list
// is still empty. Without that test an empty list would start waiting again and again.
void UISendReceiveGiftsForm::UpdateFriendsLists() {
    removeRows();
    const FBSocialRequests& requests = FBSocialRequests::Obj();
    const std::vector<SocialProfile>& friends = requests.friendsFor(view).items();
    if (friends.empty() && !secondLook.isInUse()) {
        waitForFriends();
        return;
    }

    // This must come before the rows: it ends a timer that would otherwise repeat and keep
    // rebuilding the list, dropping the player's ticks.
    stopWaiting();
    for (const SocialProfile& profile : friends) {
        // Invitations have a check of their own; the gift check also needs to know which gift view
        // is open.
        if (view == SocialForm::FORM_INVITE ? requests.CheckAbleToInvite(profile)
                                            : requests.CheckAbleToSendRequestOrClaimGift(profile, view))
            holder->addItem(profile);
    }
    // Text still in the field is applied to the new rows. As removeRows() emptied lastSearch, a
    // text such as "an" counts as changed here, while an empty field leaves the rows as they are.
    search();
}

// New rows start unticked, so the tick that stands for all of them goes back too. Forgetting the
// last search lets the same text be applied again to the next rows.
void UISendReceiveGiftsForm::removeRows() {
    holder->removeAll();
    selectAllTick->jumpToFrame(UNTICKED);
    lastSearch.clear();
}

// The timer repeats by itself, but UpdateFriendsLists() ends it at its first call, so it fires
// once per wait.
void UISendReceiveGiftsForm::waitForFriends() {
    Clock::Obj().every(secondLook, WAIT_FOR_FRIENDS, [this] { UpdateFriendsLists(); });
    LoadingAnimation::showOver(*background, 1, spinner);
}

void UISendReceiveGiftsForm::stopWaiting() {
    secondLook.end();
    spinner.end();
}

// An event counts only for the kind of view it feeds: news of invitable friends does not rebuild a
// gift list, nor the other way round. Without a parent the form is not on display, and the event
// is passed over.
void UISendReceiveGiftsForm::handleSocialEvent(const SocialEvent& event) {
    const bool changesTheView =
        view == SocialForm::FORM_INVITE
            ? event.type == SocialEvent::GET_INVITABLE_FRIENDS_MSG || event.type == SocialEvent::INVITE_FRIEND_SUCCESS
            : event.type == SocialEvent::GET_FRIENDS_WHO_PLAY_WITH_ME;
    if (changesTheView && parent())
        UpdateFriendsLists();
}

// The frame shown is the only record of the state, so it is read before it is changed.
void UISendReceiveGiftsForm::toggleSelectAll() {
    const bool ticks = selectAllTick->currentFrame() == UNTICKED;
    selectAllTick->jumpToFrame(ticks ? TICKED : UNTICKED);
    holder->SelectAll(ticks);
}

void UISendReceiveGiftsForm::search() {
    // The exchange stores the new text and gives back the old one for the comparison. With "an"
    // stored and "ann" in the field, the holder searches for "ann"; pressing enter once more finds
    // both equal and does nothing.
    if (std::exchange(lastSearch, searchInput->text()) != searchInput->text())
        holder->performSearch(lastSearch);
}

void UISendReceiveGiftsForm::proceed() {
    const FBSocialRequests& requests = FBSocialRequests::Obj();
    // Collecting ignores the ticks: a single request without friend ids goes out, provided that a
    // gift has been received.
    if (view == SocialForm::FORM_INBOX_GIFT_RECEIVED) {
        if (!requests.lists().receivedGifts.empty())
            SendRequestOrClaimGift(view, {}, requests.GIFT1_ID());
        return;
    }

    QStringList friendIds;
    QStringList positions;
    // The two lists run in parallel: the position at an index belongs to the friend id at that
    // index. A position is the friend's place in the whole list of the view, not his row, so
    // filtered or hidden rows do not shift it.
    for (const auto& row : holder->getSelectedItems()) {
        friendIds << row->friendId();
        positions << numberText(
            requests.friendsFor(view).getIndexByPlayerId(row->friendId(), row->profile().socialType));
    }
    if (friendIds.isEmpty())
        Helpers::PopUpAlert(Language::Obj().text("nofriendsselected"));
    else
        SendRequestOrClaimGift(view, friendIds, requests.GIFT1_ID(), positions);
}

} // namespace vx

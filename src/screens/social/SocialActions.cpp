/*
 * Carries out the player's choices about invitations and gifts. SendRequestOrClaimGift either has
 * the platform open a request dialog or, for received gifts, sends one claim to the operator,
 * whose answer finishClaim turns into a message and a refreshed form. A claim is refused while an
 * earlier one is still open. ShowCollectGiftOrSendHelp picks the form to open from the lists of
 * received gifts and requests.
 */
#include "screens/social/SocialActions.h"

#include "client/config/AuthenticateData.h"
#include "client/config/GameSetting.h"
#include "client/session/OperatorEndpoint.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Numbers.h"
#include "screens/social/SocialManager.h"
#include "screens/social/UISendReceiveGiftsForm.h"

namespace vx {

namespace {

/// The claim that waits for its answer. It goes with the lobby, so that no answer reaches the next player.
struct PendingClaim {
    // Passed to callEndpoint with the claim and ended by finishClaim; while it is in use,
    // claimReceivedGifts sends nothing.
    Lifetime lifetime;
};

QString giftCount(int count) {
    return numberText(count) + (count > 1 ? " gifts" : " gift");
}

// An outcome with a count of zero adds no line. Two claimed and one failed give "You've claimed 2
// gifts successfully!" and then "1 gift cannot be claimed."
QString describeClaim(const Json& outcome) {
    QString text;
    if (const int claimed = outcome["successfulReqIds"].size(); claimed > 0)
        text += "You've claimed " + giftCount(claimed) + " successfully! \n";
    if (const int failed = outcome["failedReqIds"].size(); failed > 0)
        text += giftCount(failed) + " cannot be claimed.\n";
    if (const int invalid = outcome["invalidReqIds"].size(); invalid > 0)
        text += giftCount(invalid) + (invalid > 1 ? " are" : " is") + " invalided and cannot be claimed.\n";
    return text;
}

void finishClaim(const EndpointReply& reply) {
    // Ended before the failure test, so that a failed claim does not block the next one.
    Runtime::get<PendingClaim>().lifetime.end();
    if (reply.failed())
        return;
    // Only the ids reported as successful are handed over. The removal comes before the form is
    // updated, so that the form works from the new lists.
    FBSocialRequests::Obj().removeClaimedGifts(reply.content["successfulReqIds"].texts());
    Helpers::PopUpAlert(describeClaim(reply.content), {.font = MessageFont::Game});
    UISendReceiveGiftsForm::Obj().UpdateFriendsLists();
}

void claimReceivedGifts() {
    const FbAuthenticateData* const login = socialLogin();
    Lifetime& pending = Runtime::get<PendingClaim>().lifetime;
    if (!login || pending.isInUse())
        return;

    // Registered before the call goes out, so that a lobby torn down in the meantime takes the
    // open claim with it.
    LobbyTeardown::add(&Runtime::drop<PendingClaim>);
    const QStringList requestIds = FBSocialRequests::Obj().GetRequestIds(SocialForm::FORM_INBOX_GIFT_RECEIVED);
    callEndpoint(GameSetting::Obj().authenticateConfigData.FullClaimGiftURL(),
                 QJsonObject{{"requestId", QJsonArray::fromStringList(requestIds)}, {"uid", login->id}}, pending,
                 finishClaim);
}

} // namespace

const FbAuthenticateData* socialLogin() {
    // The cast gives null both when there is no login data and when the login is of another kind,
    // so callers need a single test.
    return dynamic_cast<const FbAuthenticateData*>(GameSetting::Obj().authenticateData.get());
}

void SendRequestOrClaimGift(SocialForm form, const QStringList& friendIds, const QString& giftId,
                            const QStringList& invitedPositions) {
    CSocialBase* const platform = SocialManager::facebook();
    if (!platform)
        return;

    // Captures by reference, which holds because it is called only before the function returns.
    // The gift's id travels twice: as object_id, and inside data, where action "send" and gift
    // "77" become "send_77".
    const auto showGiftDialog = [&](const QString& action, const QString& message, const QString& title) {
        platform->ShowFacebookRequestDialog({.functionCode = SocialEvent::SEND_OR_ASKFOR_GIFT,
                                             .message = message,
                                             .title = title,
                                             .data = SocialRequestData{action, giftId}.text(),
                                             .to = friendIds.join(','),
                                             .action_type = action,
                                             .object_id = giftId});
    };

    switch (form) {
    case SocialForm::FORM_INVITE:
        // Positions 3 and 7 travel as "invite_3,7". The comma keeps them together in one payload,
        // because SocialRequestData::parse splits at "_".
        platform->ShowFacebookRequestDialog(
            {.functionCode = SocialEvent::SEND_FRIEND_INVITE,
             .message = "Would you like to join me and play Vantorix?",
             .title = "Invitation",
             .data = SocialRequestData{SocialRequestData::FACEBOOK_ACTION_INVITE, invitedPositions.join(',')}.text(),
             .to = friendIds.join(',')});
        break;
    case SocialForm::FORM_SEND_GIFT:
    // Answering a friend's request means sending a gift, so both forms share one dialog.
    case SocialForm::FORM_INBOX_REQUEST_RECEIVED:
        showGiftDialog(SocialRequestData::FACEBOOK_ACTION_SEND, "test send gift message", "test send gift Title");
        break;
    case SocialForm::FORM_REQUEST_GIFT:
        showGiftDialog(SocialRequestData::FACEBOOK_ACTION_ASK_FOR, "test request gift message",
                       "test request gift Title");
        break;
    case SocialForm::FORM_INBOX_GIFT_RECEIVED:
        claimReceivedGifts();
        break;
    }
}

void ShowCollectGiftOrSendHelp(bool ifNotAvailableShowInviteForm) {
    // Gifts to collect go before requests to answer. With neither, or without a social login, the
    // flag alone decides whether a form opens.
    const FBSocialRequests::Lists& lists = FBSocialRequests::Obj().lists();
    if (socialLogin() && !lists.receivedGifts.empty())
        UISendReceiveGiftsForm::Obj().Show(SocialForm::FORM_INBOX_GIFT_RECEIVED);
    else if (socialLogin() && !lists.receivedRequests.empty())
        UISendReceiveGiftsForm::Obj().Show(SocialForm::FORM_INBOX_REQUEST_RECEIVED);
    else if (ifNotAvailableShowInviteForm)
        UISendReceiveGiftsForm::Obj().Show(SocialForm::FORM_INVITE);
}

} // namespace vx

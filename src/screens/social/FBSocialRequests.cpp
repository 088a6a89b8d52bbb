/*
 * Keeps the gift, request and invitation records and answers what may still be done with a friend.
 * `loadGifts` fills the lists of gifts sent and asked for from the login reply, while the received
 * ones come from the platform's requests. The checks only read these lists. The first gift id and
 * the invitation times lie outside `Lists`, so `forgetLogin` leaves them in place.
 */
#include "screens/social/FBSocialRequests.h"

#include "client/config/Deployment.h"
#include "client/session/Main.h"
#include "engine/base/Clock.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

constexpr double MILLISECONDS_PER_HOUR = 3'600'000;

bool anyWentTo(const std::vector<FBGiftData>& gifts, const QString& friendId) {
    return std::ranges::any_of(gifts, [&](const FBGiftData& gift) { return gift.to.contains(friendId); });
}

} // namespace

FBSocialRequests& FBSocialRequests::Obj() {
    return Runtime::get<FBSocialRequests>();
}

void FBSocialRequests::addOnce(std::vector<FBGiftData>& gifts, FBGiftData gift) {
    // `isSameAs` decides what counts as a duplicate, and the entry listed first stays.
    if (std::ranges::none_of(gifts, [&](const FBGiftData& listed) { return listed.isSameAs(gift); }))
        gifts.push_back(std::move(gift));
}

void FBSocialRequests::loadGifts(const Json& reply) {
    const auto giftsIn = [](const Json& entries) {
        std::vector<FBGiftData> gifts;
        for (const Json& entry : entries.items()) {
            FBGiftData gift;
            gift.loadFrom(entry);
            addOnce(gifts, std::move(gift));
        }
        return gifts;
    };

    current.allGiftIds = reply["allGifts"].texts();
    current.invalidGiftRequests = reply["invalidGiftRequests"].texts();
    current.giftRequested = giftsIn(reply["giftRequested"]);
    current.giftSent = giftsIn(reply["giftSent"]);
    // An empty list keeps the id known before, if there is one.
    if (!current.allGiftIds.isEmpty())
        firstGiftId = current.allGiftIds.first();
}

QString FBSocialRequests::GIFT1_ID() const {
    // Until a reply has named a gift, the deployment's default is used.
    return firstGiftId.value_or(Deployment::Obj().defaultGiftObjectId);
}

QStringList FBSocialRequests::GetRequestIds(SocialForm form) const {
    const bool ofGifts = form == SocialForm::FORM_INBOX_GIFT_RECEIVED;
    if (!ofGifts && form != SocialForm::FORM_INBOX_REQUEST_RECEIVED)
        return {};

    QStringList ids;
    for (const FBGiftData& gift : ofGifts ? current.receivedGifts : current.receivedRequests)
        ids << gift.requestId;
    return ids;
}

void FBSocialRequests::removeClaimedGifts(const QStringList& requestIds) {
    std::erase_if(current.receivedGifts, [&](const FBGiftData& gift) { return requestIds.contains(gift.requestId); });
    // Left among the fetched requests, they would come back when those are next sorted.
    std::erase_if(current.fbAppRequestsData.items,
                  [&](const FBAppRequestData& request) { return requestIds.contains(request.requestId()); });
}

const FriendListData& FBSocialRequests::friendsFor(SocialForm form) const {
    return form == SocialForm::FORM_INVITE ? current.fbInvitableFriendsData : current.ingameFriendsData;
}

bool FBSocialRequests::CheckAbleToSendRequestOrClaimGift(const SocialProfile& profile, SocialForm form) const {
    // An entry whose request id is listed as invalid does not count, even if it is from this
    // friend.
    const auto isValidAndTheirs = [&](const FBGiftData& gift) {
        return gift.from == profile.id && !current.invalidGiftRequests.contains(gift.requestId);
    };

    switch (form) {
    case SocialForm::FORM_SEND_GIFT:
        return !anyWentTo(current.giftSent, profile.id);
    case SocialForm::FORM_REQUEST_GIFT:
        return !anyWentTo(current.giftRequested, profile.id);
    case SocialForm::FORM_INBOX_GIFT_RECEIVED:
        return std::ranges::any_of(current.receivedGifts, isValidAndTheirs);
    case SocialForm::FORM_INBOX_REQUEST_RECEIVED:
        // A request can be answered only while no gift to this friend is listed as sent.
        return !anyWentTo(current.giftSent, profile.id) &&
               std::ranges::any_of(current.receivedRequests, isValidAndTheirs);
    case SocialForm::FORM_INVITE:
        // The pause between invitations is not looked at here; `CheckAbleToInvite` does that.
        break;
    }
    return true;
}

bool FBSocialRequests::CheckAbleToInvite(const SocialProfile& profile, std::optional<double> now,
                                         std::optional<double> pause) const {
    const auto last = lastInviteTimes.find(profile.UniqueKey());
    if (last == lastInviteTimes.end())
        return true;
    // With a pause of 2 hours, or 7,200,000 ms, an invitation 7,199,999 ms old still blocks the
    // friend, and one exactly 7,200,000 ms old no longer does.
    const double waited = now.value_or(double(Clock::Obj().epochMs())) - last->second;
    return waited >= pause.value_or(Main::Obj().minHourDelayToInviteAgain() * MILLISECONDS_PER_HOUR);
}

void FBSocialRequests::SetLastTimeInvitesFromCache(const Json& times) {
    for (const Json& entry : times.items()) {
        // A NaN would make the comparison in `CheckAbleToInvite` false every time and block the
        // friend for good, so only finite times are taken. A time taken here replaces the one held
        // for its key.
        if (const double time = entry["time"].number(); std::isfinite(time))
            lastInviteTimes[entry["key"].text()] = time;
    }
}

QJsonArray FBSocialRequests::GetLastTimeInviteFriends() const {
    QJsonArray times;
    for (const auto& [key, time] : lastInviteTimes)
        times.append(QJsonObject{{"key", key}, {"time", time}});
    return times;
}

} // namespace vx

/*
 * Takes in the platform's replies and makes the follow-up call that each one needs. A list reply
 * adds its page to `current` and fetches the next page while one is wanted. A request dialog takes
 * two replies: the first names the request and asks for its details, the second records or reports
 * what was done. Outcomes leave through `report` as events of `SocialManager`. A platform may
 * answer from inside a call, so state that its answer needs is stored before the call.
 */
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/Text.h"
#include "engine/base/Utils.h"
#include "screens/social/FBSocialRequests.h"
#include "screens/social/SocialManager.h"

#include <QDateTime>
#include <QUrlQuery>

namespace vx {

namespace {

/// The page after this one. There is none when its address has been followed before, so a loop of pages ends.
std::optional<SocialPage> getPagingNextUrlData(const Json& paging, QStringList& followedUrls) {
    const QString next = paging["next"].text();
    if (next.isEmpty() || followedUrls.contains(next))
        return std::nullopt;
    // Remembered even if the page then turns out to be unusable or unwanted.
    followedUrls << next;

    // For `friends?limit=25&after=abc` the part behind the question mark gives a limit of 25 and
    // the cursor `abc`. Without a positive limit the default of 1000 stays.
    const QUrlQuery query(next.section('?', 1, 1));
    SocialPage page{.before = query.queryItemValue("before", QUrl::FullyDecoded),
                    .after = query.queryItemValue("after", QUrl::FullyDecoded)};
    if (const int limit = query.queryItemValue("limit").toInt(); limit > 0)
        page.limit = limit;
    // Without an `after` cursor there is no place to go on from, so the paging ends.
    return page.after.isEmpty() ? std::nullopt : std::optional(page);
}

/// Adds a page of friends to the list, and gives the next page if that is still wanted.
std::optional<SocialPage> addFriends(FriendListData& friends, QStringList& followedUrls, const Json& response,
                                     const CSocialBase& platform) {
    friends.addProfileFromFriendsData(platform.socialPlatformType, response["data"]);
    const auto next = getPagingNextUrlData(response["paging"], followedUrls);
    // Counted with the page just added: at 4999 friends another page is fetched, at 5000 or more
    // none is.
    return friends.items().size() < FBSocialRequests::FRIENDS_MAX_SIZE ? next : std::nullopt;
}

void report(const QString& eventType, CSocialBase& platform, const Json& response = {}) {
    SocialEvent event(eventType, platform);
    event.data.insert("response", response.raw());
    SocialManager::Obj().raise(event);
}

} // namespace

void FBSocialRequests::ProcessFacebookAppRequestsData(const Json& response, CSocialBase& platform) {
    current.fbAppRequestsData.loadFrom(response["data"]);
    // Sorting waits for the last page; until then a reply only leads to the next fetch.
    if (const auto next = getPagingNextUrlData(response["paging"], current.fbGetMyAppRequestsNextPageUrls)) {
        platform.GetFacebookAppRequests(*next);
        return;
    }
    // The next fetch may meet the same addresses, which would otherwise count as a loop and cut it
    // short.
    current.fbGetMyAppRequestsNextPageUrls.clear();

    const QStringList invitations = ProcessSocialRequests();
    // Invitations leave the fetched list before the platform is asked to delete them, so they are
    // not sorted again.
    std::erase_if(current.fbAppRequestsData.items,
                  [&](const FBAppRequestData& request) { return invitations.contains(request.id); });
    for (const QString& id : invitations)
        platform.DeleteFBAppRequests(id);
    report(SocialEvent::GET_FACEBOOK_APP_REQUESTS, platform);
}

QStringList FBSocialRequests::ProcessSocialRequests() {
    QStringList invitations;
    for (const FBAppRequestData& request : current.fbAppRequestsData.items) {
        // An invitation counts even without a sender, but a gift or a request for one is then left
        // unsorted. Gifts and requests stay in the fetched list, so a later run meets them again
        // and `addOnce` keeps them single.
        const QString action = SocialRequestData::parse(request.data).action;
        if (action == SocialRequestData::FACEBOOK_ACTION_INVITE) {
            FRIEND_INVITE_ME_TO_PLAY_THIS_GAME = true;
            invitations << request.id;
        } else if (request.from && action == SocialRequestData::FACEBOOK_ACTION_SEND) {
            addOnce(current.receivedGifts, FBGiftData::loadFromRequest(request));
        } else if (request.from && action == SocialRequestData::FACEBOOK_ACTION_ASK_FOR) {
            addOnce(current.receivedRequests, FBGiftData::loadFromRequest(request));
        }
    }
    return invitations;
}

void FBSocialRequests::ProcessFriendsWhoPlayWithMe(const Json& response, CSocialBase& platform) {
    if (const auto next =
            addFriends(current.ingameFriendsData, current.fbNextPageGetFriendsWhoPlayWithMeUrls, response, platform))
        platform.GetFriendsWhoPlayWithMe(*next);
    else
        report(SocialEvent::GET_FRIENDS_WHO_PLAY_WITH_ME, platform);
}

void FBSocialRequests::ProcessInvitableFriendsData(const Json& response, CSocialBase& platform) {
    if (const auto next =
            addFriends(current.fbInvitableFriendsData, current.fbNextPageGetInvitableFriendsUrls, response, platform))
        platform.GetInvitableFriendsData(*next);
    // Raised for every page, not just the last as in `ProcessFriendsWhoPlayWithMe`, so listeners
    // may hear it several times in one fetch.
    report(SocialEvent::GET_INVITABLE_FRIENDS_MSG, platform);
}

void FBSocialRequests::ProcessSendRequestOrClaimGiftResponse(const QString& eventType, const Json& response,
                                                             CSocialBase& platform) {
    // The raw reply goes out first, even for a cancelled dialog; the success event follows only
    // once the details are in.
    report(eventType, platform, response);

    // A dialog that was cancelled names no request.
    const QString requestId = response["request"].text();
    if (requestId.isEmpty())
        return;

    if (eventType == SocialEvent::SEND_FRIEND_INVITE) {
        platform.GetSocialRequestInfo(requestId);
    } else if (const QStringList recipients = response["to"].texts(); !recipients.isEmpty()) {
        // The details are asked for with the first recipient only, so the full list is kept here:
        // request `77` to `5` and `8` files both under `77` and asks for `77_5`.
        current.recipientsByRequest[requestId] = recipients;
        platform.GetSocialRequestInfo(requestId + '_' + recipients.first());
    }
}

void FBSocialRequests::ProcessSocialRequestInfoResponse(const Json& response, CSocialBase& platform) {
    const auto request = SocialRequestData::parse(response["data"].text());
    // A bad position throws an `Error`, which is handled here so that it does not reach the
    // platform that passed on the reply.
    try {
        if (request.action == SocialRequestData::FACEBOOK_ACTION_INVITE)
            finishInvitation(response, request.payload, platform);
        else if (request.action == SocialRequestData::FACEBOOK_ACTION_SEND ||
                 request.action == SocialRequestData::FACEBOOK_ACTION_ASK_FOR)
            finishGiftRequest(response, request, platform);
    } catch (const Error& error) {
        Debug::handleError("Ignore - FBSocialRequests:ProcessSocialRequestInfoResponse", error);
    }
}

void FBSocialRequests::finishInvitation(const Json& info, const QString& trackingList, CSocialBase& platform) {
    // The pause starts at the network's creation time, not at the arrival of this reply.
    const auto time = double(Utils::RFC3339toDate(info["created_time"].text()).toMSecsSinceEpoch());
    const std::vector<SocialProfile>& friends = current.fbInvitableFriendsData.items();
    // The payload holds positions in the invitable friends, as in `0,3`, so that list must keep
    // its order until this reply. A bad entry throws: times set for the entries before it stay,
    // but no success is reported. An empty payload splits into one empty entry and throws too.
    for (const QString& entry : trackingList.split(',')) {
        bool isNumber = false;
        const std::size_t position = entry.toUInt(&isNumber);
        if (!isNumber || position >= friends.size())
            throw Error("no invitable friend at position " + entry);
        SetLastTimeInvite(friends[position], time);
    }
    report(SocialEvent::INVITE_FRIEND_SUCCESS, platform, info);
}

void FBSocialRequests::finishGiftRequest(const Json& info, const SocialRequestData& request, CSocialBase& platform) {
    // `77_5` leads back to `77`. Extracting drops the entry, so a remembered list serves one
    // reply; with none, the recipient named in the reply is used.
    const auto remembered = current.recipientsByRequest.extract(textBefore(info["id"].text(), "_"));
    const QStringList recipients =
        remembered ? remembered.mapped() : QStringList{info["to"].required("id", "recipient").text()};

    report(SocialEvent::SEND_OR_ASKFOR_GIFT_SUCCESS, platform,
           QJsonObject{{"giftId", request.payload},
                       {"from", info["from"].required("id", "sender").text()},
                       {"to", QJsonArray::fromStringList(recipients)},
                       {"action", request.action}});
    DeleteFBGiftRequests(recipients, request.payload, platform);
}

void FBSocialRequests::DeleteFBGiftRequests(const QStringList& recipients, const QString& giftId,
                                            CSocialBase& platform) const {
    // The platform may answer at once, and so change the list.
    const std::vector<FBGiftData> requests = current.receivedRequests;
    for (const FBGiftData& request : requests) {
        // Both must match, so a recipient's request for another gift stays. Only the platform is
        // told; `receivedRequests` is not changed here.
        if (recipients.contains(request.from) && request.giftId == giftId)
            platform.DeleteFBAppRequests(request.requestId);
    }
}

} // namespace vx

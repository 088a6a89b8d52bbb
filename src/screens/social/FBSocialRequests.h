#pragma once

#include "screens/social/CSocialBase.h"
#include "screens/social/FriendListData.h"
#include "screens/social/SocialRequestRecords.h"

#include <QJsonArray>

namespace vx {

/// The five things that a player can do with friends, and the views of the friends form.
enum class SocialForm {
    FORM_INVITE,
    FORM_SEND_GIFT,
    FORM_REQUEST_GIFT,
    FORM_INBOX_GIFT_RECEIVED,
    FORM_INBOX_REQUEST_RECEIVED,
};

/// The player's friends, gifts and invitations, and the rules on who may be sent what. The operator's login reply and a
/// platform's replies fill it. It shows nothing.
class FBSocialRequests {
public:
    /// A list of this many friends asks for no further page.
    static constexpr std::size_t FRIENDS_MAX_SIZE = 5000;

    /// Everything that belongs to one login.
    struct Lists {
        QStringList allGiftIds;
        QStringList invalidGiftRequests;
        std::vector<FBGiftData> giftRequested;
        std::vector<FBGiftData> giftSent;
        std::vector<FBGiftData> receivedGifts;
        std::vector<FBGiftData> receivedRequests;
        FBAppRequestListData fbAppRequestsData;
        FriendListData fbInvitableFriendsData;
        FriendListData ingameFriendsData;

        QStringList fbGetMyAppRequestsNextPageUrls;
        QStringList fbNextPageGetInvitableFriendsUrls;
        QStringList fbNextPageGetFriendsWhoPlayWithMeUrls;
        std::map<QString, QStringList> recipientsByRequest;
    };

    static FBSocialRequests& Obj();

    const Lists& lists() const { return current; }
    void forgetLogin() { current = {}; }

    /// Reads the gift lists of an accepted authentication reply.
    void loadGifts(const Json& reply);
    /// The gift object that is sent and asked for.
    QString GIFT1_ID() const;
    /// The ids of the received gifts or of the received requests; none for any other form.
    QStringList GetRequestIds(SocialForm form) const;
    void removeClaimedGifts(const QStringList& requestIds);

    /// The list from which the form takes its friends.
    const FriendListData& friendsFor(SocialForm form) const;
    bool CheckAbleToSendRequestOrClaimGift(const SocialProfile& profile, SocialForm form) const;

    /// Times are milliseconds since 1970. The defaults are the present and the app's pause between invitations.
    bool CheckAbleToInvite(const SocialProfile& profile, std::optional<double> now = {},
                           std::optional<double> pause = {}) const;
    void SetLastTimeInvite(const SocialProfile& profile, double time) { lastInviteTimes[profile.UniqueKey()] = time; }
    /// Both lists are of objects with a `key` and a `time`.
    void SetLastTimeInvitesFromCache(const Json& times);
    QJsonArray GetLastTimeInviteFriends() const;

    // What a platform calls with the network's replies.

    void ProcessFacebookAppRequestsData(const Json& response, CSocialBase& platform);
    void ProcessFriendsWhoPlayWithMe(const Json& response, CSocialBase& platform);
    void ProcessInvitableFriendsData(const Json& response, CSocialBase& platform);
    void ProcessSendRequestOrClaimGiftResponse(const QString& eventType, const Json& response, CSocialBase& platform);
    void ProcessSocialRequestInfoResponse(const Json& response, CSocialBase& platform);

    /// Set for the rest of the run once an invitation has been found among the player's requests.
    bool FRIEND_INVITE_ME_TO_PLAY_THIS_GAME = false;

private:
    static void addOnce(std::vector<FBGiftData>& gifts, FBGiftData gift);

    /// Sorts the fetched requests into gifts and requests for one, and gives the ids of the invitations.
    QStringList ProcessSocialRequests();
    void finishInvitation(const Json& info, const QString& trackingList, CSocialBase& platform);
    void finishGiftRequest(const Json& info, const SocialRequestData& request, CSocialBase& platform);
    void DeleteFBGiftRequests(const QStringList& recipients, const QString& giftId, CSocialBase& platform) const;

    Lists current;
    std::optional<QString> firstGiftId;
    std::map<QString, double> lastInviteTimes;
};

} // namespace vx

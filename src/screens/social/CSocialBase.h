#pragma once

#include "screens/social/SocialProfile.h"

#include <QStringList>

namespace vx {

/// One page of a list that the social network keeps. The default is the first.
struct SocialPage {
    static constexpr int FRIENDS_LIMIT = 1000;

    int limit = FRIENDS_LIMIT;
    QString before{};
    QString after{};
};

/// What the network's request dialog is opened with. Empty values are left out.
struct SocialRequestDialog {
    /// The event type with which the dialog's reply is passed on.
    QString functionCode;
    QString message;
    QString title{};
    QString data{};
    QString to{};
    QString exclude_ids{};
    QString action_type{};
    QString object_id{};
    QString suggestions{};
    QString redirect_uri{};
};

/// A post to the player's feed.
struct SocialNewsFeed {
    QString name;
    QString caption;
    QString description;
    QString linkUrl{};
    QString pictureUrl{};
    QString source{};
    QString ref{};
    QJsonObject extraParams{};
};

/// The base of a social platform. A subclass overrides what its network can do, and hands the network's replies to the
/// operations of `FBSocialRequests` that are named here.
class CSocialBase {
public:
    virtual ~CSocialBase() = default;

    /// Runs once, when the platform is registered.
    virtual void Initialise() {}
    /// Whether the player's login at the platform still holds, so that it can connect without asking.
    virtual bool Authenticated() const { return false; }
    virtual QString getAccessToken() const { return {}; }
    virtual void Connect(bool /*byUser*/) {}
    virtual void Disconnect() {}

    /// Answered to `ProcessFriendsWhoPlayWithMe`.
    virtual void GetFriendsWhoPlayWithMe(const SocialPage& /*page*/) {}
    /// Answered to `ProcessInvitableFriendsData`.
    virtual void GetInvitableFriendsData(const SocialPage& /*page*/) {}
    virtual void RequestProfileImage(const QString& /*playerId*/, const QString& /*pictureURL*/) {}

    /// Answered to `ProcessFacebookAppRequestsData`. A login waits for it, so a failure is answered with an empty page.
    virtual void GetFacebookAppRequests(const SocialPage& /*page*/) {}
    /// Answered to `ProcessSendRequestOrClaimGiftResponse`.
    virtual void ShowFacebookRequestDialog(const SocialRequestDialog& /*dialog*/) {}
    /// Takes a request id, alone or with "_" and a recipient's id. Answered to `ProcessSocialRequestInfoResponse`.
    virtual void GetSocialRequestInfo(const QString& /*request*/) {}
    virtual void DeleteFBAppRequests(const QString& /*requestId*/) {}
    virtual void SendFriendInvite(const QStringList& /*tokenIds*/) {}
    virtual void ShowFacebookFriendInviteDialog() {}

    virtual void MakeNewsFeed(const SocialNewsFeed& /*feed*/) {}
    virtual void ShowFeedWinTournament(const QString& /*tourName*/, const QString& /*place*/,
                                       const QString& /*prize*/) {}

    virtual void GetIngameFriendsScoresData(const SocialPage& /*page*/) {}
    virtual void RequestLeaderboard() {}
    /// Publishes the high score of `SocialManager::currentPlayerProfile`.
    virtual void UpdateHighScoreForCurrentPlayer() {}
    virtual void DeleteAllHighScores() {}

    virtual void OnBalanceChanged() {}
    virtual void buyChipPackages(const QString& /*productUrl*/, int /*quantity*/) {}

    SocialType socialPlatformType = SocialType::UNKNOWN;
    QString socialPlatformName;
    QString socialPlatformUid;
    Json playerSocialData;

    bool connected = false;
    bool connectByUser = false;
    /// Whether the operator has accepted the login.
    bool serverAuthenticated = false;
    bool currentPlayerScoreReceivedOrFailed = false;
};

} // namespace vx

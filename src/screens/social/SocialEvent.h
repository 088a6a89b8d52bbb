/*
 * Describes a result from a social platform as an object that travels through SocialManager::raise
 * to the listeners. The type is a text, meant to be one of the constants here, by which a listener
 * sees whether the event concerns it; the error code and the data carry the details. The raiser
 * must fill in the data before raising, because listeners receive the event as const.
 */
#pragma once

#include <QJsonObject>
#include <QString>

namespace vx {

// A forward declaration is enough, as the event keeps no more than a reference to the platform.
class CSocialBase;

/// A result that a social platform reports through `SocialManager::raise`.
class SocialEvent {
public:
    // ERROR_NONE is the constructor's default, so a raiser has to name a code only for a failure.
    enum ErrorCode { ERROR_NONE, ERROR_GENERIC, ERROR_APPLICATION_TURNED_OFF };

    // Types are compared by their text, so each constant needs a text of its own; otherwise a
    // listener for one result would react to another.
    static constexpr const char* BUY_CHIP_PACKAGES_MSG = "buyChipPackages";
    static constexpr const char* DELETE_APP_REQUEST = "deleteAppRequest";
    static constexpr const char* FACEBOOK_PUBLISH_ACTIONS_FAILED = "FACEBOOK_PUBLISH_ACTIONS_FAILED";
    static constexpr const char* FACEBOOK_PUBLISH_ACTIONS_SUCCESS = "FACEBOOK_PUBLISH_ACTIONS_SUCCESS";
    static constexpr const char* GCLEADERBOARD_RECEIVED = "GCLEADERBOARD_RECEIVED";
    // SocialLayer::requestAppRequests waits for this type before it goes on with the login.
    static constexpr const char* GET_FACEBOOK_APP_REQUESTS = "getMyAppRequests";
    static constexpr const char* GET_FRIENDS_WHO_PLAY_WITH_ME = "getFriendsWhoPlayWithMe";
    static constexpr const char* GET_FRIENDS_WHO_PLAY_WITH_ME_FAILED = "GET_FRIENDS_WHO_PLAY_WITH_ME_FAILED";
    static constexpr const char* GET_INVITABLE_FRIENDS_MSG = "getInvitableFriends";
    static constexpr const char* GET_SOCIAL_REQUEST_INFO = "getRequestInfo";
    static constexpr const char* HIGHSCORES_RECEIVED = "HIGHSCORES_RECEIVED";
    static constexpr const char* INVITE_FRIEND_SUCCESS = "INVITE_FRIEND_SUCCESS";
    static constexpr const char* SEND_OR_ASKFOR_GIFT_SUCCESS = "SEND_OR_ASKFOR_GIFT_SUCCESS";
    static constexpr const char* LOAD_PROFILE_IMAGE_FAILED = "LOAD_PROFILE_IMAGE_FAILED";
    static constexpr const char* PLAYER_HIGHSCORE_UPDATED = "PLAYER_HIGHSCORE_UPDATED";
    static constexpr const char* PLAYER_HIGHSCORE_UPDATE_FAILED = "PLAYER_HIGHSCORE_UPDATE_FAILED";
    static constexpr const char* PROFILE_IMAGE_LOADED = "PROFILE_IMAGE_LOADED";
    static constexpr const char* REQUEST_GCLEADERBOARD_FAILED = "REQUEST_GCLEADERBOARD_FAILED";
    static constexpr const char* REQUEST_HIGHSCORES_FAILED = "REQUEST_HIGHSCORES_FAILED";
    // This type and the next also serve as the functionCode of the request dialogs that
    // SendRequestOrClaimGift opens.
    static constexpr const char* SEND_FRIEND_INVITE = "sendFriendInvite";
    static constexpr const char* SEND_OR_ASKFOR_GIFT = "sendOrAskForGift";
    static constexpr const char* SHOW_FEED_WIN_TOUR_MSG = "showFeed_WinTournament";
    static constexpr const char* SHOW_FACEBOOK_REQUEST_DIALOG = "showFacebookRequestDialog";
    static constexpr const char* SOCIAL_PLATFORM_CONNECTED_USER_PROFILE_RECEIVED =
        "SOCIAL_PLATFORM_CONNECTED_USER_PROFILE_RECEIVED";
    static constexpr const char* SOCIAL_PLATFORM_CONNECTION_CANCELLED = "SOCIAL_PLATFORM_CONNECTION_CANCELLED";
    static constexpr const char* SOCIAL_PLATFORM_CONNECTION_FAILED = "SOCIAL_PLATFORM_CONNECTION_FAILED";
    static constexpr const char* SOCIAL_PLATFORM_DISCONNECTED = "SOCIAL_PLATFORM_DISCONNECTED";

    SocialEvent(QString type, CSocialBase& socialPlatform, ErrorCode errorCode = ERROR_NONE)
        : type(std::move(type)), socialPlatform(socialPlatform), errorCode(errorCode) {}

    // Constant, so that no listener changes what the next one sees. The constant members also rule
    // out assigning one event to another, though copying works.
    const QString type;
    // Not owned: an event, or a copy of it, must not be used after its platform is gone.
    CSocialBase& socialPlatform;
    const ErrorCode errorCode;
    /// Whatever else the raiser has to tell, chiefly the network's `response`.
    QJsonObject data;
};

} // namespace vx

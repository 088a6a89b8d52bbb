#pragma once

#include "engine/base/Json.h"

namespace vx {

/// The account forms that are opened from the layers below them.
class IAccountFeatures {
public:
    virtual ~IAccountFeatures() = default;

    virtual void showPointsStore() = 0;
    /// Fetches a hand and shows it in the place of the screens. The type is "Cash", "SitNGo" or "Tournament".
    virtual void showHandDetail(const QString& gameType, int handId) = 0;
};

/// What the session needs of the social layer.
class ISocialLayer {
public:
    virtual ~ISocialLayer() = default;

    /// Runs once, before the first screen. The stored invitation times are absent when there are none.
    virtual void start(const Json& lastTimeInvitedFriends) = 0;

    /// Asks the social platform for the player's app requests, after which it is the social layer that calls
    /// `Main::StartHttpConnecting`. False when no platform is registered.
    virtual bool requestAppRequests() = 0;
    /// Whether the player came through a friend's invitation.
    virtual bool cameByFriendInvite() const = 0;

    /// Tells the platform, if there is one, how the authentication ended.
    virtual void setServerAuthenticated(bool authenticated) = 0;
    /// Reads the gift lists of an accepted authentication reply.
    virtual void loadGifts(const Json& reply) = 0;
};

} // namespace vx

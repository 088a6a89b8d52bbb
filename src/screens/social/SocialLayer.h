#pragma once

#include "client/session/IAccountFeatures.h"
#include "engine/base/Lifetime.h"

namespace vx {

/// Joins the social layer to the start of the client and to each login.
class SocialLayer final : public ISocialLayer {
public:
    void start(const Json& lastTimeInvitedFriends) override;
    bool requestAppRequests() override;
    bool cameByFriendInvite() const override;
    void setServerAuthenticated(bool authenticated) override;
    void loadGifts(const Json& reply) override;

private:
    Lifetime awaitingAppRequests;
};

} // namespace vx

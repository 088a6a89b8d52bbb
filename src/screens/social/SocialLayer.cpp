/*
 * Links the client's start and login to the social code. The cached invitation times are handed
 * over before the platforms connect. At a login the player's app requests are fetched first, and
 * their arrival lets the connection go on.
 */
#include "screens/social/SocialLayer.h"

#include "client/session/Main.h"
#include "screens/social/SocialActions.h"
#include "screens/social/SocialManager.h"

namespace vx {

void SocialLayer::start(const Json& lastTimeInvitedFriends) {
    FBSocialRequests::Obj().SetLastTimeInvitesFromCache(lastTimeInvitedFriends);
    SocialManager::Obj().Initialise();
}

bool SocialLayer::requestAppRequests() {
    // Ends an earlier wait, so that a repeated call leaves one listener and not two.
    awaitingAppRequests.end();
    FBSocialRequests::Obj().forgetLogin();
    CSocialBase* const platform = SocialManager::facebook();
    if (!platform)
        return false;

    SocialManager::Obj().eventRaised.connect(awaitingAppRequests, [this](const SocialEvent& event) {
        if (event.type != SocialEvent::GET_FACEBOOK_APP_REQUESTS)
            return;
        // One answer is enough; without this a later event of the same type would start the
        // connection again.
        awaitingAppRequests.end();
        if (socialLogin())
            Main::Obj().StartHttpConnecting(true);
    });
    // Called after the listener is connected, so that an answer raised during the call is not
    // missed.
    platform->GetFacebookAppRequests({});
    return true;
}

bool SocialLayer::cameByFriendInvite() const {
    return FBSocialRequests::Obj().FRIEND_INVITE_ME_TO_PLAY_THIS_GAME;
}

void SocialLayer::setServerAuthenticated(bool authenticated) {
    if (CSocialBase* platform = SocialManager::facebook())
        platform->serverAuthenticated = authenticated;
}

void SocialLayer::loadGifts(const Json& reply) {
    // A social login has started afresh already, before its app requests were fetched.
    if (!socialLogin())
        FBSocialRequests::Obj().forgetLogin();
    FBSocialRequests::Obj().loadGifts(reply);
}

} // namespace vx

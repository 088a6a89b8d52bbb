/*
 * Takes pictures of the profile form, the picker and the level-up notice, closing the form before
 * the server messages bring up the others.
 */
#include "support/Screenshots.h"

namespace vx {

TEST_F(Screenshots, Profile) {
    logIn();
    tap("avatarLobby");
    shoot("profile");
    tap("UIPlayerProfileForm/closeButton");

    server.send("newPlayer");
    server.send("nickNameReplicated");
    shoot("profile-picker");

    updatePlayer({{"vipAlertStatus", "UPGRADE"}});
    shoot("profile-level-up");
}

} // namespace vx

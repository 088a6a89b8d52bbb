/*
 * Steers the nickname and avatar picker by the server's messages. A new player or an expired
 * avatar opens it, a refusal is shown inside it and leaves it open, and a record that names the
 * player closes it.
 */
#include "client/config/GameSetting.h"
#include "client/model/UserData.h"
#include "client/protocol/AccountMessages.h"
#include "client/protocol/SessionMessages.h"
#include "screens/account/profile/PlayerProfileForm.h"
#include "screens/account/profile/SelectNicknameAvatarForm.h"
#include "screens/lobby/LobbyAlert.h"
#include "screens/lobby/handlers/LobbyHandlers.h"

namespace vx {

namespace {

using Picker = SelectNicknameAvatarForm;

void handleNewPlayer(UILobbyScreen&, const NewPlayerData&) {
    // The record that came first has already given the new player an avatar, which the top bar shows.
    Picker::Obj().show(UserData::player().avatarIndex, Picker::Purpose::NewPlayer);
}

void handleNickNameReplicated(UILobbyScreen&, const NickNameReplicatedData&) {
    // A refusal that arrives when the picker is no longer up is dropped, as there is no entry left
    // to correct.
    if (Picker* picker = Picker::ifShown())
        picker->notify(Picker::Refusal::NickNameReplicated);
}

void handleIllegalNickname(UILobbyScreen&, const IllegalNicknameData&) {
    if (Picker* picker = Picker::ifShown())
        picker->notify(Picker::Refusal::IllegalNickname);
}

void handleAvatarExpired(UILobbyScreen& lobby, const AvatarExpiredData&) {
    GameSetting::Obj().avatarExpired = true;
    // The callback is bound to the lobby's lifetime and opens the picker at index 0 instead of the
    // player's present avatar.
    showLobbyAlert("avatarexpired", {lobby.lifetime(), [] { Picker::Obj().show(0); }});
}

void handlePlayerInfo(UILobbyScreen&, const PlayerInfoData& info) {
    if (!info.namesPlayer)
        return;
    // The picker goes whichever purpose opened it. An open profile form is then refreshed from the
    // record.
    if (Picker* picker = Picker::ifShown())
        picker->Close();
    if (PlayerProfileForm* profile = PlayerProfileForm::ifShown())
        profile->refresh();
}

} // namespace

void answerProfileMessages(UILobbyScreen& lobby) {
    answer(lobby, handleNewPlayer);
    answer(lobby, handleNickNameReplicated);
    answer(lobby, handleIllegalNickname);
    answer(lobby, handleAvatarExpired);
    answer(lobby, handlePlayerInfo);
}

} // namespace vx

/*
 * Holds the toggles and passes the player's wishes to the server. Most toggles are mere members of
 * a set, but the sit-out moves through two flags: asked for, then sent and awaiting an answer.
 */
#include "screens/table/TableOptions.h"

namespace vx {

bool TableOptions::isOn(Toggle toggle) const {
    if (toggle == Toggle::SitOutNextGame)
        return gameData.playerRequestSitOutNextGame || sitOutSent;
    return switchedOn.contains(toggle);
}

void TableOptions::set(Toggle toggle, bool on) {
    if (toggle == Toggle::SitOutNextGame) {
        gameData.playerRequestSitOutNextGame = on;
        // Switching on does not mark it as sent; switching off clears that mark too.
        sitOutSent = sitOutSent && on;
    } else if (on)
        switchedOn.insert(toggle);
    else
        switchedOn.erase(toggle);
    changed();
}

void TableOptions::flip(Toggle toggle) {
    if (isPending(toggle))
        return;
    set(toggle, !isOn(toggle));
    if (toggle == Toggle::Muck)
        gameData.SendRequestMuck(isOn(toggle));
    else if (toggle == Toggle::SitOutNextGame && !gameData.gameStarted)
        sitOutIfAsked();
}

void TableOptions::sitOutIfAsked() {
    if (!gameData.playerRequestSitOutNextGame || sitOutSent)
        return;
    // The wish passes from one flag to the other, so `isOn` stays true throughout and a second
    // call sends nothing.
    gameData.playerRequestSitOutNextGame = false;
    sitOutSent = true;
    gameData.SendRequestAway();
    changed();
}

void TableOptions::sitOutRefused() {
    // Listeners are told only if a request was really pending.
    if (std::exchange(sitOutSent, false))
        changed();
}

void TableOptions::tableClosed() {
    set(Toggle::AutoBuyIn, false);
    set(Toggle::CheckOrFold, false);
}

bool TableOptions::offers(Toggle toggle) const {
    const bool suitsTournaments = toggle == Toggle::CheckOrFold || toggle == Toggle::Muck;
    return gameData.gameMode == GameScreenData::MODE_PLAY && (suitsTournaments || !gameData.IsTourTable());
}

bool TableOptions::offersQuit() const {
    return !gameData.IsTourTable() || gameData.gameMode == GameScreenData::MODE_OBSERVE;
}

} // namespace vx

#pragma once

#include "client/protocol/GameScreenData.h"
#include "engine/base/Signal.h"

#include <set>

namespace vx {

/// The player's standing choices at a table, and which choices and actions are on offer. The options form only shows
/// them. All toggles but the sit-out stay as they are from one table of a screen to the next.
class TableOptions {
public:
    enum class Toggle { AutoBuyIn, CheckOrFold, Muck, SitOutNextGame };

    explicit TableOptions(GameScreenData& gameData) : gameData(gameData) {}

    /// A toggle or an offer may be different now.
    Signal<> changed;
    /// The form raises these for its two actions.
    Signal<> standUpAsked;
    Signal<> quitAsked;

    bool isOn(Toggle toggle) const;
    void set(Toggle toggle, bool on);
    /// The player's tap. It also tells the server of the wish to muck, and of a sit-out asked for while no hand runs.
    void flip(Toggle toggle);
    /// Sends the sit-out that the player asked for, if he did. A hand that is running is played out first.
    void sitOutIfAsked();

    bool offers(Toggle toggle) const;
    bool offersStandUp() const { return gameData.standUpButtonVisibility; }
    bool offersQuit() const;

private:
    GameScreenData& gameData;
    std::set<Toggle> switchedOn;
};

} // namespace vx

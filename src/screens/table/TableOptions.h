#pragma once

#include "client/protocol/GameScreenData.h"
#include "engine/base/Signal.h"

#include <set>

namespace vx {

/// The player's standing choices at a table, and which choices and actions are on offer. The options form only shows
/// them. The toggles that spend the player's money or act for him at his turn (the automatic rebuy, check-or-fold and
/// the sit-out) hold for one table only: a pooled screen that serves the next table must not buy in or fold there
/// unasked. The muck stays as it is from one table of a screen to the next.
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
    /// Sent, and not yet answered by the server. Such a toggle shows as on and takes no tap.
    bool isPending(Toggle toggle) const { return toggle == Toggle::SitOutNextGame && sitOutSent; }
    /// Turning the sit-out off also ends the wait for the server's answer.
    void set(Toggle toggle, bool on);
    /// The player's tap. It also tells the server of the wish to muck, and of a sit-out asked for while no hand runs.
    void flip(Toggle toggle);
    /// Sends the sit-out that the player asked for, if he did and none is on its way. A hand that is running is played
    /// out first.
    void sitOutIfAsked();
    /// The server did not sit the player out as he asked: it refused, or dealt him into the next hand instead. The
    /// toggle is off and takes a tap again.
    void sitOutRefused();
    /// The screen lets its table go.
    void tableClosed();

    bool offers(Toggle toggle) const;
    bool offersStandUp() const { return gameData.standUpButtonVisibility; }
    bool offersQuit() const;

private:
    GameScreenData& gameData;
    std::set<Toggle> switchedOn;
    bool sitOutSent = false;
};

} // namespace vx

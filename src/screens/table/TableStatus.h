#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Signal.h"

#include <QString>

#include <optional>

namespace vx {

/// A decision that is due from the player.
enum class Turn { Bet, Discard, Dealer, ChooseCard };

/// What a table tells the summary panel and the turn notices about itself. It runs by the clock and needs no frames, so
/// a table that is not shown costs nothing.
class TableStatus {
public:
    /// The turn, the state text, the count-down or an offered button is different now.
    Signal<> changed;
    Signal<> ownHandChanged;

    std::optional<Turn> turn() const { return turn_; }
    /// A turn shows its own text as the state; none brings the lasting state back.
    void setTurn(std::optional<Turn> turn);
    static QString textOf(Turn turn);

    const QString& stateText() const { return shownState; }
    /// Shown until the next change of the turn or the state.
    void showPassingState(const QString& text);
    /// Shown now, and again whenever a turn ends.
    void setLastingState(const QString& text);
    /// The table waits for its next hand: what the last one showed is past, until a turn of the next one.
    void endHand();
    bool isBetweenHands() const { return betweenHands; }

    void startCountDown(Seconds duration);
    void stopCountDown();
    /// How much of the count-down has passed, from 0 to 1; none while it is stopped.
    std::optional<double> countDownProgress() const;

    void reset();

private:
    std::optional<Turn> turn_;
    bool betweenHands = false;
    QString shownState;
    QString lastingState;
    Milliseconds countDownStart{};
    std::optional<Seconds> countDownLength;
};

} // namespace vx

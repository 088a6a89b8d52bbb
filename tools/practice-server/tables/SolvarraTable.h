#pragma once

#include "practice-server/rules/Pots.h"
#include "practice-server/tables/BettingRound.h"
#include "practice-server/tables/Table.h"

namespace vx::practice {

/// A hand of Solvarra: blinds, seven tiles each, three rounds of betting with a draw step between them, and a showdown
/// for each pot. Who does not act in time checks or folds, and discards the tile that the hand misses least.
class SolvarraTable final : public Table {
public:
    using Table::Table;

private:
    enum class Phase { Pausing, Betting, Drawing, Showdown };

    void playHand() override;
    bool handleMove(Account& account, const Request& request) override;
    void playerDeparted(Seat& seat) override;
    void catchUp(Account& viewer) override;
    void describeHand(QJsonObject& table) const override;
    void describePlayer(const Seat& seat, QJsonObject& player) const override;

    void pause(Seconds span, std::function<void()> next);
    /// The players from the one after `position` round to the last before or at it.
    std::vector<Seat*> playersAfter(int position) const;
    std::vector<Seat*> contenders() const;
    void postBlindsAndDeal();

    void nextTurn();
    QJsonArray betNotice() const;
    void turnTimedOut();
    void act(std::optional<Money> bet);
    void fold(Seat& seat);
    void closeRound();
    QJsonObject potInfo() const;

    void startDraw();
    bool owesDiscard(const Seat& seat) const;
    void discard(Seat& seat, int tile);
    void closeDrawIfAllChose();
    void closeDraw();

    void showDown();
    void setMucking(const Account& account, bool mucks);

    Phase phase = Phase::Pausing;
    int dealerPosition = 0;
    int drawsLeft = 0;
    Pieces wall;
    QJsonArray discardPile;
    std::optional<BettingRound> round;
    Seat* turn = nullptr;
    std::vector<Pot> pots;
    std::map<const Seat*, int> chosenDiscards;
    /// Clients set this option as soon as they open the table, before they have a seat.
    std::set<const Account*> muckers;
};

} // namespace vx::practice

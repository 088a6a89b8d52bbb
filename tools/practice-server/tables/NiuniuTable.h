#pragma once

#include "practice-server/rules/Niuniu.h"
#include "practice-server/tables/Table.h"

namespace vx::practice {

/// A hand of Niuniu: the players bid to be dealer, the others choose their multipliers, all split their cards, and
/// each player settles with the dealer. Who does not answer in time declines, bets once and gets the best split.
class NiuniuTable final : public Table {
public:
    using Table::Table;

private:
    enum class Phase { Snatching, NamingDealer, Betting, Choosing };

    struct Answers {
        std::optional<bool> snatches;
        int multiplier = 0;
        std::optional<niuniu::Split> split;
    };

    void playHand() override;
    bool handleMove(Account& account, const Request& request) override;
    void playerDeparted(Seat& seat) override;
    void catchUp(Account& viewer) override;
    void describeHand(QJsonObject& table) const override;
    void describePlayer(const Seat& seat, QJsonObject& player) const override;

    void ask(Phase next);
    QString notice() const;
    bool owesAnswer(const Seat& seat) const;
    void answerAsBot(Seat& seat);
    void answered();
    void closePhase();

    void snatch(Seat& seat, bool wantsToDeal);
    void nameDealer();
    int highestMultiplier() const;
    QJsonArray multipliers() const;
    void bet(Seat& seat, int multiplier);
    void deal();
    bool choose(Seat& seat, const Request& request);
    void settle();

    Answers& answersOf(const Seat& seat) { return answers.at(seat.position); }
    const Answers& answersOf(const Seat& seat) const { return answers.at(seat.position); }

    Phase phase = Phase::Snatching;
    std::array<Answers, SEAT_COUNT> answers;
};

} // namespace vx::practice

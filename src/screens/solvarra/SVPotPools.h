#pragma once

#include "client/protocol/GameScreenData.h"
#include "screens/solvarra/Chips.h"
#include "screens/solvarra/SVChipStack.h"
#include "screens/solvarra/SVPot.h"

#include <array>

namespace vx {

/// What the pots ask of the seat manager. The stacks and the pots have the same parent.
class IChipPlaces {
public:
    virtual ~IChipPlaces() = default;

    /// Null for a user without a seat.
    virtual SVChipStack* findChipStackByUserId(int userId) const = 0;
    /// The `home` of the stack of the seat that shows this server seat; (0, 0) when none does.
    virtual QPointF findChipXYbyPlayerPosition(int serverSeat) const = 0;
};

/// The main pot and its side pots in a row, centred on the stage, and the flights of chips into and out of them.
class SVPotPools : public UIHolder {
public:
    static constexpr int MAX_POTS = 5;

    using UIHolder::UIHolder;

    void Initialise(GameScreenData& tableData, const IChipPlaces& chipPlaces);
    /// Empties the pots and drops every flight.
    void Close();

    /// The last pot is the running one. A pot with an id beyond the five ends the list.
    void RefreshPotValueAndShowPot(const PotInfoData& info);
    /// The named players' stacks fly into the running pot, one after another.
    void playChipsToPot(const PotInfoData& info);
    /// The stacks fly on after the pots are reset.
    void returnMoneyToPlayerOnGameFinish(const std::vector<Winnings>& winners);
    /// Empties and hides the pots.
    void resetTotalBetAmt();
    double TotalPotAmount() const;

private:
    struct Payment {
        std::shared_ptr<SVChipStack> stack;
        QPointF target;
    };

    void declareParts(PartBinder& parts) override { parts.bindEach("potpool", pots, 0); }
    void built() override;

    void centreShownPots();
    void flyNextBet();
    void flyNextPayment();

    std::array<Part<SVPot>, MAX_POTS> pots;
    GameScreenData* gameData = nullptr;
    const IChipPlaces* places = nullptr;
    /// Both fly from the back.
    std::vector<PotInfoData::FlyInBetData> bets;
    std::vector<Payment> payments;
    std::shared_ptr<Sprite> paymentHolder;
    Lifetime flights;
};

} // namespace vx

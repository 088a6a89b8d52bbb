#pragma once

#include "screens/table/BuyInForm.h"

namespace vx {

/// Lets the player choose with a slider how much to bring to a Solvarra table.
class SVBuyInForm : public BuyInForm {
public:
    SVBuyInForm();

    void initialise(DisplayObjectContainer& screen, GameScreenData& gameData, bool isInGame,
                    double playerChips) override;
    void RefreshBuyinRange(const BuyinRangeData& range) override;
};

} // namespace vx

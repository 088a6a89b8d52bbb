#pragma once

#include "screens/solvarra/UIBuyinSlider.h"
#include "screens/table/BuyInForm.h"

namespace vx {

/// Lets the player choose with a slider how much to bring to a Solvarra table.
class SVBuyInForm : public BuyInForm {
public:
    SVBuyInForm();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void offer(const BuyinRangeData& range) override;
    Cents allowed(double wanted) const override;
    /// A drag between the ends of the range lands on a round amount: a multiple of a step of 1, 2 or 5 times a power
    /// of ten cents, as large as a hundredth of the range asks.
    Cents roundAmountNear(double value) const;
    void showAmount(Cents amount) override;

    Part<UIBuyinSlider> slider;
    Part<VxButton> cancelButton;
    Cents lowest;
    Cents highest;
};

} // namespace vx

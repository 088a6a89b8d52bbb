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
    void showAmount(Cents amount) override;

    Part<UIBuyinSlider> slider;
    Part<VxButton> cancelButton;
    Cents lowest;
    Cents highest;
};

} // namespace vx

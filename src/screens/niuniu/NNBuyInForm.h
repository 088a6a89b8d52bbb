#pragma once

#include "client/widgets/RadioButton.h"
#include "screens/niuniu/BuyInOptions.h"
#include "screens/table/BuyInForm.h"

namespace vx {

/// Asks how much the player brings to a Niuniu table, and sends the join or the rebuy. Whether it may open at all is
/// the table's decision.
class NNBuyInForm : public BuyInForm {
public:
    NNBuyInForm();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void offer(const BuyinRangeData& range) override;
    Cents allowed(double wanted) const override { return options->allowed(wanted); }
    void showAmount(Cents amount) override;

    void showOptions();

    Part<VxButton> closeButton;
    std::shared_ptr<Sprite> optionRow;
    RadioGroup optionButtons;
    /// None until the server has told the range.
    std::optional<BuyInOptions> options;
};

} // namespace vx

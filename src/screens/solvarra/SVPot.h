#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// One pot: its amount, and the numbers of the six seats with those lit that have a stake in it.
class SVPot : public UIHolder {
public:
    /// The running pot is the active one.
    enum class Look { Inactive, Active };

    using UIHolder::UIHolder;

    /// Shows the pot inactive.
    void show(double amount, const QString& currencySymbol, const std::vector<int>& positions);
    void setLook(Look look);
    /// Hides the pot.
    void empty();
    double TotalValue() const { return value; }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<UIImage> pot_active;
    Part<UIImage> pot_inactive;
    Part<UILabel> amtLabel;
    Part<UILabel> posLabel;
    double value = 0;
};

} // namespace vx

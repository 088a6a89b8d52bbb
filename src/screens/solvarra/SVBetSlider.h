#pragma once

#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"
#include "screens/solvarra/AmountSlider.h"

namespace vx {

/// The upright slider of a raise, with the buttons that move it and the one that sends it. The panel sets its range and
/// answers every move.
class SVBetSlider : public AmountSlider {
public:
    explicit SVBetSlider(UISettings settings) : AmountSlider(std::move(settings)) {}

    Part<VxButton> maxButton;
    Part<VxButton> potButton;
    Part<VxButton> raiseButton;

    /// Also switches all its buttons.
    void setEnabled(bool enabled) override;
    void hideAllExceptRaiseButton(bool hide);
    /// Puts the pot button at the height of this amount, or hides it when the slider does not reach that.
    void updatePotButtonPosition(double pot);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    double along(QPointF point) const override { return point.y(); }
    QPointF thumbPosition() const override { return betSliderThumb->position(); }

    double lowerEnd() const;

    Part<UIImage> betSliderBackground;
    Part<VxButton> betSliderTrack;
    Part<VxButton> betSliderThumb;
    Part<VxButton> betPlusButton;
    Part<VxButton> betMinusButton;
    bool potIsInRange = false;
};

} // namespace vx

#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"
#include "screens/solvarra/AmountSlider.h"

namespace vx {

/// The slider of a buy-in, with its two ends and its amount written out. A drag only tells the value; the owner sets it
/// back. It is hidden until it has a range.
class UIBuyinSlider : public AmountSlider {
public:
    explicit UIBuyinSlider(UISettings settings) : AmountSlider(std::move(settings)) {}

    void setMinMaxAmount(double inMin, double inMax);
    /// The thumb stays within the range, but the label shows the amount as it is given.
    void setValue(double value) override;
    QString amountText() const { return currentBuyinLabel->text(); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    double along(QPointF point) const override { return point.x(); }
    QPointF thumbPosition() const override { return dragButton->position(); }

    Part<UIImage> sliderBg;
    Part<UIImage> track;
    Part<UIImage> dragButton;
    Part<UILabel> currentBuyinLabel;
    Part<UILabel> minLabel;
    Part<UILabel> maxLabel;
};

} // namespace vx

#pragma once

#include "client/widgets/WheelSteps.h"
#include "engine/layout/UIBaseSlider.h"

namespace vx {

/// A slider whose owner moves the thumb to a whole cent after every step of a drag. The drag is therefore measured from
/// where it began: step by step, a slow one would stick or creep on a range of few cents. The wheel moves it by its
/// steps, up and away for more.
class AmountSlider : public UIBaseSlider, public WheelTarget {
public:
    bool scroll(const Wheel& wheel) override;

protected:
    using UIBaseSlider::UIBaseSlider;

    /// The thumb's place along its axis, for a point of the slider's own space.
    virtual double along(QPointF point) const = 0;
    virtual QPointF thumbPosition() const = 0;

private:
    void onTouchBegan(const UIInteractiveEvent& event) override;
    void onTouchMoved(const UIInteractiveEvent& event) override;

    /// From the touch to the thumb.
    QPointF grip;
    WheelSteps wheelSteps;
};

} // namespace vx

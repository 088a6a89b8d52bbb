#pragma once

#include "engine/display/UIInteractiveObjectSignalSet.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// A label that shows its second frame, if it has one, and shrinks while it is pressed.
class UIButton : public UILabel {
    UIInteractiveObjectSignalSet signalSet{*this};

public:
    enum Frame { UP, DOWN, OVER, DISABLED };
    /// Sizes for buttons that nothing here reads: the least side worth touching, and the reach of a glow.
    static constexpr double MINIMUM_HIT_SIZE = 20;
    static constexpr double GLOW_SIZE = 5;

    explicit UIButton(UISettings settings = {});

    Signal<UIInteractiveEvent>& clickTap = signalSet.clickTap;
    UIInteractiveObjectSignalSet& signals() { return signalSet; }
    /// Drops every listener, those for the button's own press feedback included.
    void RemoveEvent() { signalSet.removeAll(); }

    bool enabled() const { return enabled_; }
    /// A disabled button takes no touch. Its frame does not change.
    virtual void setEnabled(bool enabled);

    double scaleWhenDown() const { return pressScale; }
    /// A factor of 1 switches the shrinking off.
    void setScaleWhenDown(double factor);

    /// Ignores a frame that the button lacks.
    void jumpToFrame(int frame) override;
    /// Buttons here have no glowing icon; the wish is ignored.
    void setIconGlow(bool /*glows*/) {}

    /// During a press these set the place that the button returns to.
    void setX(double x) override;
    void setY(double y) override;

protected:
    virtual void mouseDownTouchBeganHandler() { jumpToFrame(DOWN); }
    virtual void mouseUpTouchEndedHandler() { jumpToFrame(UP); }

private:
    void press();
    void release();

    bool enabled_ = true;
    double pressScale = 1;
    std::optional<Placement> rest;
    Lifetime shrinking;
};

} // namespace vx

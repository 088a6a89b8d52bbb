#pragma once

#include "engine/display/UIInteractiveObjectSignalSet.h"
#include "engine/layout/UIHolder.h"

namespace vx {

/// Moves one object (a thumb, or a list's content) along an axis while a touch drags over another, and maps its place
/// to a value. It owns neither object. Without a layout it is a plain controller that need not be on the stage.
class UIBaseSlider : public UIHolder {
public:
    enum Direction { HORIZONTAL, VERTICAL };

    using UIHolder::UIHolder;

    /// After every drag movement and every forced move.
    Signal<double> onTouchMovedChange;
    /// At the end of every drag and after every `changeStep`.
    Signal<double> onTouchEndedChange;

    /// The two positions are the moved object's at 0 % and 100 %, and also the first `minimum` and `maximum`.
    void initSlider(DisplayObject& touchable, DisplayObject& moveable, Direction direction, double minThumbValue,
                    double maxThumbValue);

    bool Enabled() const { return signalSet && signalSet->Enabled(); }
    virtual void setEnabled(bool enabled);

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setMinimum(double minimum) { minimum_ = minimum; }
    void setMaximum(double maximum) { maximum_ = maximum; }

    /// From 0 to 1. The setter knows no limits.
    double percentage() const;
    void setPercentage(double percentage);
    double value() const { return percentage() * (maximum_ - minimum_) + minimum_; }
    /// Limits the value, moves the thumb and sends no signal.
    virtual void setValue(double value);

    int totalSteps() const { return totalSteps_; }
    void setTotalSteps(int steps) { totalSteps_ = steps; }
    /// Snaps to the nearest step and moves on from there.
    void changeStep(int delta);

    /// An animated move switches touch off until it ends.
    void forceMoveTo(double percentage, bool needAnimation = false, std::function<void()> onCompleted = {});
    void killAllTweens() { animation.end(); }
    /// Lets a drag go a little past the ends and spring back.
    void setNeedBounceAnimation(bool bounce) { needBounceAnimation = bounce; }

    bool thumbOnTouch() const { return dragging; }
    void setThumbOnTouch(bool onTouch);
    QPointF touchMoveDelta() const { return lastMovement; }
    /// Whether the touch in progress is a drag, so that a list should ignore the tap that ends it.
    bool isTouchToScroll() const;

protected:
    virtual void onTouchBegan(const UIInteractiveEvent& event);
    virtual void onTouchMoved(const UIInteractiveEvent& event);
    virtual void onTouchEnded(const UIInteractiveEvent& event);
    /// Within the travel, and at an end when the position is within a pixel of it.
    void setPercentageByThumbPosition(double position);
    /// From the thumb's place at 0 % to its place at 100 %.
    double thumbRange() const { return maxThumbValue - minThumbValue; }

private:
    double along(QPointF point) const { return direction == VERTICAL ? point.y() : point.x(); }
    double percentageAt(double position) const;
    void glideTo(double target, std::function<void()> onArrival);

    std::weak_ptr<DisplayObject> touchableObject;
    std::weak_ptr<DisplayObject> moveableObject;
    std::unique_ptr<UIInteractiveObjectSignalSet> signalSet;
    Direction direction = HORIZONTAL;
    double minThumbValue = 0;
    double maxThumbValue = 0;
    double minimum_ = 0;
    double maximum_ = 0;
    int totalSteps_ = -1;
    bool needBounceAnimation = false;

    bool dragging = false;
    bool strayed = false;
    double travelled = 0;
    QPointF lastMovement;
    Lifetime animation;
};

} // namespace vx

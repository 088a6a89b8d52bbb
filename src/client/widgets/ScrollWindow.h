#pragma once

#include "engine/layout/UIBaseSlider.h"

namespace vx {

class Quad;

/// A window over content that is larger than it, scrolled by dragging anywhere in it and by the wheel. It is made in
/// code, and can keep a thumb of its owner's layout in step.
class ScrollWindow : public UIBaseSlider, public WheelTarget {
public:
    explicit ScrollWindow(QSizeF size, Direction direction = VERTICAL) : size(size), axis(direction) {}

    /// The wheel scrolls by rows of this length.
    void setRowLength(double length) { rowLength = length; }
    /// The window stops only where a row begins at its start, so that no row is ever cut there: a drag comes to rest on
    /// the nearest row, the wheel moves by whole rows, and the far end is the last row start that still scrolls.
    void restOnRows() { wholeRows = true; }

    /// Where the owner puts what scrolls.
    Sprite& content() const { return *contentHolder; }

    /// Moves the thumb along the track, and shows both only while there is something to scroll to.
    void setIndicator(std::shared_ptr<DisplayObject> track, std::shared_ptr<DisplayObject> thumb);

    void setWindowSize(QSizeF newSize);
    /// Tells how far the content reaches along the axis. The offset is kept as far as it can be.
    void setContentLength(double length);
    bool canScroll() const { return overflow() > 0; }

    /// How far the content has been moved from its start.
    double offset() const;
    void scrollTo(double offset);
    void scrollToEnd() { scrollTo(overflow()); }

    QRectF boundsUnder(const QTransform& transform) const override { return transform.mapRect(QRectF({}, size)); }

    /// Moves as a drag would, but never past the ends, and only while the window could be dragged.
    bool scroll(const Wheel& wheel) override;

protected:
    void built() override;

private:
    double overflow() const;
    double nearestRow(double offset) const;
    void settleOnRow();
    void placeThumb();

    QSizeF size;
    Direction axis;
    double contentLength = 0;
    double rowLength = 40;
    bool wholeRows = false;
    std::shared_ptr<Quad> touchArea;
    std::shared_ptr<Sprite> contentHolder;
    std::shared_ptr<DisplayObject> track;
    std::shared_ptr<DisplayObject> thumb;
};

} // namespace vx

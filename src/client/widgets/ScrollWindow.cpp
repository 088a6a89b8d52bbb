/*
 * Moves a content holder along one axis under a mask, from 0 to minus the overflow.
 * setContentLength hands that range to the slider base and then scrolls to the present offset
 * again. Drags come in through the base's signals and the wheel through scroll, and both end by
 * placing the thumb. The row length and restOnRows do not renew the range, so they belong before
 * the content length is set.
 */
#include "client/widgets/ScrollWindow.h"

#include "engine/display/Quad.h"

namespace vx {

void ScrollWindow::built() {
    touchArea = add<Quad>(0, 0);
    touchArea->setAlpha(0);
    contentHolder = add<Sprite>();
    onTouchMovedChange.connect(lifetime(), [this] { placeThumb(); });
    onTouchEndedChange.connect(lifetime(), [this] { settleOnRow(); });
    // Comes last because it uses both the touch area and the content holder.
    setWindowSize(size);
}

void ScrollWindow::setIndicator(std::shared_ptr<DisplayObject> newTrack, std::shared_ptr<DisplayObject> newThumb) {
    track = std::move(newTrack);
    thumb = std::move(newThumb);
    track->setTouchable(false);
    thumb->setTouchable(false);
    placeThumb();
}

void ScrollWindow::setWindowSize(QSizeF newSize) {
    size = newSize;
    touchArea->resize(size.width(), size.height());
    setMask(make<Quad>(size.width(), size.height()));
    setContentLength(contentLength);
}

void ScrollWindow::setContentLength(double length) {
    contentLength = length;
    initSlider(*this, *contentHolder, axis, 0, -overflow());
    setEnabled(canScroll());
    scrollTo(offset());
}

double ScrollWindow::overflow() const {
    const double beyond = std::max(0.0, contentLength - (axis == VERTICAL ? size.height() : size.width()));
    // With 130 beyond the window and rows of 40, whole rows give 120, the last row start within
    // reach.
    return wholeRows ? std::floor(beyond / rowLength) * rowLength : beyond;
}

double ScrollWindow::nearestRow(double offset) const {
    // An offset of 65 with rows of 40 rounds to 80, and is then held within the overflow.
    return std::clamp(std::round(offset / rowLength) * rowLength, 0.0, overflow());
}

void ScrollWindow::settleOnRow() {
    if (!wholeRows || !canScroll() || thumbOnTouch())
        return;
    scrollTo(nearestRow(offset()));
}

double ScrollWindow::offset() const {
    return axis == VERTICAL ? -contentHolder->y() : -contentHolder->x();
}

void ScrollWindow::scrollTo(double offset) {
    // Offsets grow from 0 upwards while the holder moves to negative positions, hence the sign.
    setPercentageByThumbPosition(-offset);
    placeThumb();
}

bool ScrollWindow::scroll(const Wheel& wheel) {
    if (!Enabled() || !isInteractive())
        return false;
    // A list across takes the wheel of a mouse that only has the one turning up and down.
    const auto along = [this](QPointF amount) {
        return axis == VERTICAL ? amount.y() : amount.x() != 0 ? amount.x() : amount.y();
    };
    // A distance, when there is one, is used as it is; otherwise 2 rows of 40 ask for 80.
    const double wanted = wheel.distance.isNull() ? along(wheel.rows) * rowLength : along(wheel.distance);
    if (wanted == 0)
        return false;
    if (!thumbOnTouch()) {
        // As on the desktop, one turn moves a window's length at most.
        const double length = axis == VERTICAL ? size.height() : size.width();
        const double target = std::clamp(offset() - std::clamp(wanted, -length, length), 0.0, overflow());
        // A touchpad's small steps still reach the next row.
        const double row = wholeRows ? nearestRow(target) : target;
        const double step = wanted > 0 ? -rowLength : rowLength;
        // At offset 80 with rows of 40, a wanted -10 gives 90, which rounds back to 80. The step
        // then moves on to 120, or stays at the end if there is no further row.
        scrollTo(wholeRows && row == nearestRow(offset()) ? nearestRow(row + step) : row);
        onTouchMovedChange(value());
    }
    // The wheel counts as used even at an end or while a finger holds the content.
    return true;
}

void ScrollWindow::placeThumb() {
    if (!thumb)
        return;
    track->setVisible(canScroll());
    thumb->setVisible(canScroll());
    // A track at 10 of length 200 with a thumb of 50 leaves 150 to travel, so half way puts the
    // thumb at 85.
    if (axis == VERTICAL)
        thumb->setY(track->y() + percentage() * (track->height() - thumb->height()));
    else
        thumb->setX(track->x() + percentage() * (track->width() - thumb->width()));
}

} // namespace vx

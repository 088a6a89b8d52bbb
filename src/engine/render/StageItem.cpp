/*
 * Turns changes of the stage into frames, and Qt's events into stage input. A change signal leads
 * to `requestFrame`, which asks Qt for a polish and a repaint; `updatePolish` then lets native
 * items follow, and `updatePaintNode` syncs the node tree. Positions arrive in the item's own
 * points and pass through the inverse of `stageTransform` before the stage sees them. `isPressed`
 * and `finger` record who holds the stage, so that the mouse stands aside while a finger is down.
 */
#include "engine/render/StageItem.h"

#include "engine/base/Guard.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace vx {

namespace {

constexpr Milliseconds SHARPEN_AFTER = 120ms;
constexpr Milliseconds DECODING_CHECK_INTERVAL = 1ms;

Qt::CursorShape shapeOf(Cursor cursor) {
    switch (cursor) {
    case Cursor::Hand:
        return Qt::PointingHandCursor;
    case Cursor::Text:
        return Qt::IBeamCursor;
    case Cursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

StageItem::StageItem(RenderEngine& engine, QQuickItem& parent) : QQuickItem(&parent), engine(engine) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setFocus(true);

    stage.changed.connect(lifetime, [this] { requestFrame(); });
    engine.refitted.connect(lifetime, [this] { requestFrame(); });
    engine.onPlayingChange.connect(lifetime, [this] { requestFrame(); });
    stage.cursorChanged.connect(lifetime, [this] { showCursor(); });
    native.cursorChanged.connect(lifetime, [this] { showCursor(); });
}

// The engine's matrix leads to device pixels, while Qt Quick measures items in points. At a pixel
// ratio of 2, device pixel 300 becomes point 150. The item must already be in a window.
QTransform StageItem::stageTransform() const {
    const double pointsPerPixel = 1 / window()->effectiveDevicePixelRatio();
    return engine.transformMatrix() * QTransform::fromScale(pointsPerPixel, pointsPerPixel);
}

void StageItem::sharpen() {
    sharpening.end();
    // This lasts for one pass: `updatePaintNode` puts `Quick` back as it reads it.
    effort = StageNode::Effort::Sharp;
    polish();
    update();
}

bool StageItem::pressKey(const QKeyEvent& event) {
    // The stage is not asked about a key that the native side has used up.
    return native.pressKey(Qt::Key(event.key())) || stage.pressKey({event.key(), event.text(), event.modifiers()});
}

void StageItem::requestFrame() {
    // While a check is pending, further requests merge into it. A request made while the engine is
    // not playing is dropped, and `onPlayingChange` asks again.
    if (!engine.playing() || awaitingPictures.isInUse())
        return;
    if (engine.isDecodingAhead()) {
        Clock::Obj().after(awaitingPictures, DECODING_CHECK_INTERVAL, [this] {
            // Ended first, or `requestFrame` would take this very check for a pending one and
            // return.
            awaitingPictures.end();
            requestFrame();
        });
        return;
    }
    polish();
    update();
}

void StageItem::showCursor() {
    setCursor(shapeOf(native.cursor() == MouseCursor::Button ? Cursor::Hand : stage.currentCursor()));
}

QPointF StageItem::toStage(QPointF position) const {
    return stageTransform().inverted().map(position);
}

bool StageItem::isOnStage(QPointF position) const {
    return QRectF(QPointF(), stage.stageSize()).contains(toStage(position));
}

void StageItem::press(QPointF position) {
    // What waits beside the stage to slide in must not be hit through the bars of a resized window.
    isPressed = isOnStage(position);
    // A press beside the stage leaves `isPressed` false, so the moves and the release that follow
    // it are ignored too.
    if (isPressed)
        stage.pointerDown(toStage(position));
}

bool StageItem::event(QEvent* event) {
    bool handled = true;
    guarded([&] { handled = QQuickItem::event(event); });
    return handled;
}

void StageItem::updatePolish() {
    guarded([this] { aboutToDraw(); });
}

QSGNode* StageItem::updatePaintNode(QSGNode* existing, UpdatePaintNodeData*) {
    auto* node = existing ? static_cast<StageNode*>(existing) : new StageNode(*window(), engine);
    guarded([&] {
        const bool isBlurred = node->sync(std::exchange(effort, StageNode::Effort::Quick), !childItems().isEmpty());
        // The delay counts from the first blurred pass and is not restarted by later ones. With
        // blurred frames at 0, 16 and 32 ms, the sharp one is asked for at 120 ms, even if
        // movement goes on.
        if (isBlurred && !sharpening.isInUse())
            Clock::Obj().after(sharpening, SHARPEN_AFTER, [this] { sharpen(); });
        // A screen at rest draws nothing, and only a frame lets go of the pictures that it no longer shows.
        if (const auto due = node->untilNextLetGo(); due && !lettingGo.isInUse()) {
            Clock::Obj().after(lettingGo, *due, [this] {
                lettingGo.end();
                requestFrame();
            });
        }
    });
    return node;
}

void StageItem::mousePressEvent(QMouseEvent* event) {
    if (!finger)
        press(event->position());
}

void StageItem::mouseMoveEvent(QMouseEvent* event) {
    if (isPressed && !finger)
        stage.pointerMove(toStage(event->position()));
}

void StageItem::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the stage hears of the release, so that an ungrab arriving afterwards finds
    // nothing to cancel.
    if (!finger && std::exchange(isPressed, false))
        stage.pointerUp(toStage(event->position()));
}

void StageItem::mouseUngrabEvent() {
    if (!finger && std::exchange(isPressed, false))
        guarded([this] { stage.cancelTouch(); });
}

void StageItem::hoverMoveEvent(QHoverEvent* event) {
    // During a drag `mouseMoveEvent` reports the position, also beyond the stage's edge, where
    // hovering would count as leaving.
    if (isPressed)
        return;
    if (isOnStage(event->position()))
        stage.pointerMove(toStage(event->position()));
    else
        stage.pointerLeave();
}

void StageItem::hoverLeaveEvent(QHoverEvent*) {
    if (!isPressed)
        stage.pointerLeave();
}

void StageItem::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        touchUngrabEvent();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        // Only one finger counts: a second one that lands during a press fails this test, and its
        // later points do not match `finger`.
        if (point.state() == QEventPoint::Pressed && !isPressed) {
            if (isOnStage(point.position()))
                finger = point.id();
            press(point.position());
        } else if (point.id() == finger && point.state() == QEventPoint::Updated) {
            stage.pointerMove(toStage(point.position()));
        } else if (point.id() == finger && point.state() == QEventPoint::Released) {
            finger.reset();
            isPressed = false;
            stage.pointerUp(toStage(point.position()));
            // Unlike a mouse, a lifted finger hovers nowhere.
            stage.pointerLeave();
        }
    }
}

void StageItem::touchUngrabEvent() {
    // After an ordinary release `finger` is already empty, so nothing is cancelled.
    if (!std::exchange(finger, std::nullopt))
        return;
    isPressed = false;
    guarded([this] { stage.cancelTouch(); });
}

void StageItem::wheelEvent(QWheelEvent* event) {
    // A wheel turned while the mouse holds a list would fight the drag.
    if (isPressed || !isOnStage(event->position()))
        return event->ignore();
    const QTransform toStageSpace = stageTransform().inverted();
    // Qt counts 120 to a notch, so a delta of 240 is 2 notches, or 6 lines at 3 lines to the
    // notch.
    const QPointF notches = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    // The pixel delta is a distance, not a place. Subtracting the mapped origin takes the
    // viewport's offset out again and leaves only the scale.
    const Wheel wheel{toStage(event->position()), notches * QGuiApplication::styleHints()->wheelScrollLines(),
                      toStageSpace.map(QPointF(event->pixelDelta())) - toStageSpace.map(QPointF())};
    event->setAccepted(stage.wheel(wheel));
}

void StageItem::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(pressKey(*event));
}

} // namespace vx

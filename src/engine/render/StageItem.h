#pragma once

#include "engine/render/RenderEngine.h"
#include "engine/render/StageNode.h"

#include <QQuickItem>

namespace vx {

/// The one item that fills the window. It asks for a frame when the stage has changed and at no other time, and turns
/// the mouse, the first finger and the keys into the stage's input.
class StageItem final : public QQuickItem {
public:
    StageItem(RenderEngine& engine, QQuickItem& parent);

    /// The moment for native items to follow their display objects.
    Signal<> aboutToDraw;

    /// From the stage to this item.
    QTransform stageTransform() const;
    /// Makes the next frame draw every stretched picture at its true size.
    void sharpen();
    /// Gives the key to the device, then to the stage, and tells whether one of them used it up.
    bool pressKey(const QKeyEvent& event);

private:
    void requestFrame();
    void showCursor();
    void press(QPointF position);
    QPointF toStage(QPointF position) const;
    bool isOnStage(QPointF position) const;

    bool event(QEvent* event) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* existing, UpdatePaintNodeData*) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    RenderEngine& engine;
    Stage& stage = engine.stage();
    NativeStage& native = NativeStage::Obj();
    StageNode::Effort effort = StageNode::Effort::Quick;
    bool isPressed = false;
    std::optional<int> finger;
    Lifetime sharpening;
    Lifetime lettingGo;
    Lifetime awaitingPictures;
    Lifetime lifetime;
};

} // namespace vx

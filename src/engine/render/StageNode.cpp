#include "engine/render/StageNode.h"

#include "engine/render/RenderEngine.h"
#include "engine/render/Renderer.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace vx {

StageNode::StageNode(QQuickWindow& window, const RenderEngine& engine)
    : window(window),
      engine(engine),
      background(window.createRectangleNode()),
      objects(new ObjectNode(engine.stage())) {
    appendChildNode(viewport);
    viewport->appendChildNode(background);
    viewport->appendChildNode(placement);
    placement->appendChildNode(objects);
}

bool StageNode::sync(Effort effort) {
    Stage& stage = engine.stage();
    const double pointsPerPixel = 1 / window.effectiveDevicePixelRatio();
    setTransform(*this, QTransform::fromScale(pointsPerPixel, pointsPerPixel));
    setClipRect(*viewport, engine.viewport());
    setTransform(*placement, engine.transformMatrix());

    // The software renderer repaints whatever a setter was called for, which here is the whole window.
    if (background->rect() != QRectF(engine.viewport()))
        background->setRect(engine.viewport());
    if (background->color() != toQColor(stage.color()))
        background->setColor(toQColor(stage.color()));

    stage.beginSync();
    SyncPass pass{window, textures, drawsInSoftware(window), effort == Effort::Sharp};
    objects->sync(stage, {engine.transformMatrix(), engine.viewport()}, pass);
    textures.sweep();
    return pass.leftBlurred;
}

} // namespace vx

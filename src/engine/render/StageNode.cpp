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

StageNode::~StageNode() {
    // The nodes count themselves out of `opaqueNodes`, which must still be there.
    placement->removeChildNode(objects);
    delete objects;
}

bool StageNode::sync(Effort effort, bool isCovered) {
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
    SyncPass pass{window, textures, opaqueNodes, drawsInSoftware(window), effort == Effort::Sharp, isCovered};
    objects->sync(stage, {engine.transformMatrix(), engine.viewport()}, pass);
    // Something opaque may have come in front of them later in this very pass.
    if (pass.mayHideAnything()) {
        for (ObjectNode* node : pass.movedInPlace)
            node->takeOutAndPutBack();
    }
    untilLetGo = textures.sweep();
    return pass.leftBlurred;
}

} // namespace vx

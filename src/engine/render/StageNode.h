#pragma once

#include "engine/render/ObjectNode.h"

class QSGRectangleNode;

namespace vx {

class RenderEngine;

/// The top of the mirror: the viewport's clip, the stage's colour, and the stage at its place on the screen. It owns
/// the textures, so that they go when the scene graph does.
class StageNode final : public QSGTransformNode {
public:
    StageNode(QQuickWindow& window, const RenderEngine& engine);

    enum class Effort { Quick, Sharp };

    ~StageNode() override;

    /// Brings the nodes up to date. Items drawn over the stage may be opaque, as its own nodes may. Tells whether a
    /// later pass with `Sharp` has something to improve.
    bool sync(Effort effort, bool isCovered);
    /// How long after the last pass a page that it no longer shows would go, if there is one.
    std::optional<Milliseconds> untilNextLetGo() const { return untilLetGo; }

private:
    QQuickWindow& window;
    const RenderEngine& engine;
    TextureCache textures{window};
    QSGClipNode* viewport = newClipNode();
    QSGRectangleNode* background;
    QSGTransformNode* placement = new QSGTransformNode;
    ObjectNode* objects;
    int opaqueNodes = 0;
    std::optional<Milliseconds> untilLetGo;
};

} // namespace vx

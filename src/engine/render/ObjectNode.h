#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/TextureCache.h"

#include <QSGNode>

class QSGImageNode;

namespace vx {

class Image;
class ObjectNode;
class Quad;

/// What the nodes share during one update of the scene graph.
struct SyncPass {
    QQuickWindow& window;
    TextureCache& textures;
    /// How many nodes of the stage cover what lies behind them, which is what the software renderer's fault needs.
    int& opaqueNodes;
    bool isSoftware = false;
    /// Visits every node, and draws again each cached picture that is not at the screen's density.
    bool sharpens = false;
    /// Set when items of the window are drawn over the stage, which may be opaque.
    bool isCovered = false;
    /// Set when a cached picture was stretched to a new scale, which is cheaper while an object grows or shrinks.
    bool leftBlurred = false;
    /// Nodes that moved in place while nothing opaque was drawn; see `ObjectNode::takeOutAndPutBack`.
    std::vector<ObjectNode*> movedInPlace;

    bool mayHideAnything() const { return isCovered || opaqueNodes > 0; }
};

/// Where a container's children end up, in device pixels.
struct Surroundings {
    QTransform toScreen;
    QRectF visibleArea;

    bool operator==(const Surroundings&) const = default;
};

/// The scene graph's counterpart of one drawn display object: its transform, then its opacity, then perhaps a clip,
/// then its content. It keeps no hold on the object, and hidden objects have no node.
class ObjectNode final : public QSGTransformNode {
public:
    explicit ObjectNode(const DisplayObject& object);
    ~ObjectNode() override;

    /// Takes over what has changed in the object and below it.
    void sync(DisplayObject& object, const Surroundings& parent, SyncPass& pass);
    /// Makes the software renderer repaint the node's old place, which it forgets when the new one lies wholly
    /// behind something opaque.
    void takeOutAndPutBack();

private:
    QTransform placementOf(const DisplayObject& object) const;
    void syncFrame(const DisplayObject& object);
    void showChildren(const DisplayObjectContainer& container, bool changed, SyncPass& pass);
    void syncChildren(const DisplayObjectContainer& container, const Surroundings& inner, SyncPass& pass);
    void dropNodesOfAbsentChildren(const DisplayObjectContainer& container);
    void showRectangle(const Quad& quad, SyncPass& pass);
    void showPatches(const Image& image, bool changed, SyncPass& pass);
    void showRaster(const DisplayObject& object, bool changed, SyncPass& pass);
    void resizeImageList(int count, SyncPass& pass);
    void countAsOpaque(bool covers, SyncPass& pass);
    bool coversWhatIsBehind() const;

    QSGNode& content() const;
    double density() const;
    QRectF snappedToPixels(const QRectF& rect) const;

    const DisplayObject* identity;
    Surroundings outer;
    QTransform toScreen;
    std::optional<DrawMode> mode;
    QSGOpacityNode* opacity = new QSGOpacityNode;
    QSGClipNode* clip = nullptr;

    TextureCache::SceneTexture texture;
    int halvings = 0;
    /// The detail of the page that the node shows.
    int pageHalvings = 0;
    QRectF rasterRect;
    double rasterDensity = 0;
    /// The count that this node is in while it is opaque.
    int* opaqueCount = nullptr;
};

/// A clip node of a rectangle, which is the only kind that every renderer knows.
QSGClipNode* newClipNode();
void setClipRect(QSGClipNode& clip, const QRectF& rect);
void setTransform(QSGTransformNode& node, const QTransform& transform);

} // namespace vx

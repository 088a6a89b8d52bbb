/*
 * Mirrors a tree of display objects in Qt Quick's scene graph. A node carries its object's
 * transform; below it come the opacity, a clip when there is one, and then the content, whose kind
 * depends on the draw mode: child nodes, one rectangle, or images. `sync` takes the object's
 * changes, settles the frame, then the placement, then the content, and for a container goes on
 * into the children. One `SyncPass` goes along through the tree and gathers what the nodes find,
 * such as how many are opaque.
 */
#include "engine/render/ObjectNode.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Painter.h"
#include "engine/display/Quad.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <unordered_set>

namespace vx {

namespace {

constexpr Changes EVERYTHING =
    Change::Transform | Change::Appearance | Change::Content | Change::Mask | Change::Children | Change::Descendant;
// What concerns the content below the opacity and clip nodes, not the node's own place or opacity.
constexpr Changes INSIDE = Change::Content | Change::Mask | Change::Children | Change::Descendant;

bool isSameScale(double one, double other) {
    return std::abs(one - other) <= 1e-6 * other;
}

/// Qt's software renderer forgets to repaint a node's old place when the new one is wholly behind something opaque.
/// It does repaint the place of a node that was taken out, so such a node is taken out and put back. That costs the
/// renderer a pass over every node against the old places, so it is done only while something opaque is drawn.
bool mayLeaveTrail(const DisplayObject& object) {
    // A raster shows its descendants in its own picture, so a change inside it counts as its own.
    const Changes changes = object.changes();
    return changes.testAnyFlags(Change::Transform | Change::Content | Change::Mask) ||
           (changes.testAnyFlags(INSIDE) && object.drawMode() == DrawMode::Raster);
}

void deleteChildren(QSGNode& node) {
    while (QSGNode* child = node.firstChild()) {
        node.removeChildNode(child);
        delete child;
    }
}

void show(QSGImageNode& node, QSGTexture* texture, const QRectF& source, const QRectF& target) {
    node.setTexture(texture);
    node.setSourceRect(source);
    node.setRect(target);
}

} // namespace

QSGClipNode* newClipNode() {
    auto* clip = new QSGClipNode;
    clip->setIsRectangular(true);
    clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4));
    // Without this flag, the node would not delete the geometry made above.
    clip->setFlag(QSGNode::OwnsGeometry);
    QSGGeometry::updateRectGeometry(clip->geometry(), {});
    return clip;
}

void setClipRect(QSGClipNode& clip, const QRectF& rect) {
    // Clip rectangle and geometry must stay equal, so both change together; an unchanged one is
    // not marked dirty.
    if (clip.clipRect() == rect)
        return;
    clip.setClipRect(rect);
    QSGGeometry::updateRectGeometry(clip.geometry(), rect);
    clip.markDirty(QSGNode::DirtyGeometry);
}

void setTransform(QSGTransformNode& node, const QTransform& transform) {
    QMatrix4x4 matrix(transform);
    // The GPU renderer merges draw calls only under matrices that are known to be flat.
    matrix.optimize();
    if (matrix != node.matrix())
        node.setMatrix(matrix);
}

ObjectNode::ObjectNode(const DisplayObject& object) : identity(&object) {
    appendChildNode(opacity);
}

ObjectNode::~ObjectNode() {
    if (opaqueCount)
        --*opaqueCount;
}

void ObjectNode::takeOutAndPutBack() {
    QSGNode* list = parent();
    // Read before the removal, which clears it; null means that the node was the last.
    QSGNode* next = nextSibling();
    list->removeChildNode(this);
    next ? list->insertChildNodeBefore(this, next) : list->appendChildNode(this);
}

void ObjectNode::sync(DisplayObject& object, const Surroundings& parent, SyncPass& pass) {
    Changes changes = object.takeChanges();
    // Without a mode, the node has never been synced and must build everything.
    if (!mode)
        changes = EVERYTHING;
    // A sharpening pass goes on even where nothing changed, since a stretched raster may lie
    // further down.
    if (!changes && parent == outer && !pass.sharpens)
        return;

    const bool hasMovedOnScreen = parent.toScreen != outer.toScreen;
    outer = parent;
    // Goes before the placement and the content, as both depend on the `mode` that it sets.
    if (changes.testAnyFlags(Change::Content | Change::Mask))
        syncFrame(object);
    const QTransform placement = placementOf(object);
    toScreen = placement * parent.toScreen;
    // An image may be shifted onto whole pixels, by an amount that depends on the parents, so its
    // matrix can change when only they move.
    if (changes.testAnyFlags(Change::Transform | Change::Content) || (hasMovedOnScreen && mode == DrawMode::Patches))
        setTransform(*this, placement);
    if (changes.testFlag(Change::Appearance))
        opacity->setOpacity(object.alpha());

    const bool changedInside = changes.testAnyFlags(INSIDE);
    switch (*mode) {
    case DrawMode::Children:
        showChildren(*object.asContainer(), changedInside, pass);
        break;
    case DrawMode::Rectangle:
        if (changedInside)
            showRectangle(static_cast<const Quad&>(object), pass);
        break;
    case DrawMode::Patches:
        showPatches(static_cast<const Image&>(object), changedInside, pass);
        break;
    case DrawMode::Raster:
        showRaster(object, changedInside, pass);
        // The descendants have no nodes of their own here that would take their changes.
        if (changedInside)
            object.discardChanges();
        break;
    }
    // Comes last, since the answer rests on the texture and the nodes that were just set.
    countAsOpaque(coversWhatIsBehind(), pass);
}

/// A picture that meets the screen pixel for pixel is moved onto whole pixels, where it is sharp and quickest to draw.
QTransform ObjectNode::placementOf(const DisplayObject& object) const {
    const QTransform placement = object.transformationMatrix();
    const TexturePtr& texture = mode == DrawMode::Patches ? static_cast<const Image&>(object).texture() : nullptr;
    const QTransform screen = placement * outer.toScreen;
    // A turned or sheared image cannot meet the screen pixel for pixel, so it keeps its placement.
    if (!texture || screen.type() > QTransform::TxScale)
        return placement;
    const double density = texture->scale() * texture->page()->toImage().m11();
    if (!isSameScale(screen.m11(), density) || !isSameScale(screen.m22(), density))
        return placement;
    const QPointF corner(screen.dx(), screen.dy());
    const QPointF onPixel(std::round(corner.x()), std::round(corner.y()));
    // The shift is found on the screen and brought back into the parent's space: a corner at 10.4
    // goes to 10, which is 0.2 units under a parent scale of 2.
    const QTransform fromScreen = outer.toScreen.inverted();
    const QPointF shift = fromScreen.map(onPixel) - fromScreen.map(corner);
    return placement * QTransform::fromTranslate(shift.x(), shift.y());
}

void ObjectNode::syncFrame(const DisplayObject& object) {
    const DrawMode wanted = object.drawMode();
    const auto clipRect = wanted == DrawMode::Raster ? std::nullopt : object.clipRect();
    // Content nodes are cast to the type that the mode calls for, so a new mode starts from an
    // empty frame, as does a clip that comes or goes. `sync` calls this only under Content or
    // Mask, which belong to INSIDE, so the content is filled again in the same sync.
    if (mode != wanted || clipRect.has_value() != (clip != nullptr)) {
        // This deletes an old clip node too, so `clip` must be set anew before `content` is used.
        deleteChildren(*opacity);
        texture.reset();
        mode = wanted;
        clip = clipRect ? newClipNode() : nullptr;
        if (clip)
            opacity->appendChildNode(clip);
    }
    if (clip)
        setClipRect(*clip, *clipRect);
}

void ObjectNode::showChildren(const DisplayObjectContainer& container, bool changed, SyncPass& pass) {
    // In screen coordinates. For a turned clip this takes the box around it, so the area is never
    // too small.
    const QRectF visibleArea = clip ? outer.visibleArea & toScreen.mapRect(clip->clipRect()) : outer.visibleArea;
    // Besides saving work, this spares Qt's software renderer an empty clip, which it mistakes for none.
    if (visibleArea.width() < 1 || visibleArea.height() < 1) {
        // When the area can be seen again, new nodes are made, and those build everything.
        deleteChildren(content());
        return;
    }
    if (changed)
        dropNodesOfAbsentChildren(container);
    syncChildren(container, {toScreen, visibleArea}, pass);
}

void ObjectNode::dropNodesOfAbsentChildren(const DisplayObjectContainer& container) {
    // Mostly the list is as it was, or has only grown at its end.
    auto* node = static_cast<ObjectNode*>(content().firstChild());
    auto child = container.children().begin();
    // Walks nodes and drawn children in step up to the first difference. For nodes A B C and
    // children A C D it stops at B; then C and D are gathered as present, and only B is deleted.
    for (; node && child != container.children().end(); ++child) {
        if (!(*child)->isDrawn())
            continue;
        if (node->identity != child->get())
            break;
        node = static_cast<ObjectNode*>(node->nextSibling());
    }
    if (!node)
        return;

    std::unordered_set<const DisplayObject*> present;
    for (; child != container.children().end(); ++child) {
        if ((*child)->isDrawn())
            present.insert(child->get());
    }
    while (node) {
        auto* judged = std::exchange(node, static_cast<ObjectNode*>(node->nextSibling()));
        if (!present.contains(judged->identity)) {
            content().removeChildNode(judged);
            delete judged;
        }
    }
}

void ObjectNode::syncChildren(const DisplayObjectContainer& container, const Surroundings& inner, SyncPass& pass) {
    QSGNode& list = content();
    // The first old node that has not been placed yet; those before it are in their final order.
    QSGNode* next = list.firstChild();
    for (const auto& child : container.children()) {
        if (!child->isDrawn()) {
            // Nothing is lost by this: a node made for the child later builds everything anyway.
            child->takeChanges();
            continue;
        }
        auto* node = static_cast<ObjectNode*>(next);
        // For nodes A B C and children C A B, C is found last, taken out and put before A; then A
        // and B are found in step.
        while (node && node->identity != child.get())
            node = static_cast<ObjectNode*>(node->nextSibling());

        if (node && node == next) {
            // Moves on first, as the node may be taken out below and would then no longer lead to
            // its sibling.
            next = next->nextSibling();
            // Asked before `sync`, which takes the changes. A node that stays in place is noted,
            // because one synced later in the pass may turn out to be opaque.
            const bool leavesTrail = pass.isSoftware && mayLeaveTrail(*child);
            if (!leavesTrail || !pass.mayHideAnything()) {
                if (leavesTrail)
                    pass.movedInPlace.push_back(node);
                node->sync(*child, inner, pass);
                continue;
            }
        }
        if (node)
            list.removeChildNode(node);
        else
            node = new ObjectNode(*child);
        // Filled while it is outside the graph, the node costs the renderer one notice in place of many.
        node->sync(*child, inner, pass);
        next ? list.insertChildNodeBefore(node, next) : list.appendChildNode(node);
    }
}

void ObjectNode::showRectangle(const Quad& quad, SyncPass& pass) {
    auto* existing = static_cast<QSGRectangleNode*>(content().firstChild());
    QSGRectangleNode* node = existing ? existing : pass.window.createRectangleNode();
    node->setRect(quad.localBounds());
    node->setColor(toQColor(quad.color()));
    if (!existing)
        content().appendChildNode(node);
}

void ObjectNode::showPatches(const Image& image, bool changed, SyncPass& pass) {
    // The borders of a nine-slice keep their size whatever the image's own scale is.
    const bool mayShrink = image.texture() && !image.scale9Grid();
    const int wanted = mayShrink ? TextureCache::halvingsFor(*image.texture(), density()) : 0;
    const int detail = image.texture() ? image.texture()->page()->halvings() : 0;
    // Unchanged patches are built again all the same when the density calls for another number of
    // halvings, or when the page's own number has changed.
    if (wanted == std::exchange(halvings, wanted) && detail == std::exchange(pageHalvings, detail) && !changed)
        return;

    const Patches patches = image.patches();
    const auto source = patches.empty() ? TextureCache::Source() : pass.textures.sourceOf(image.texture(), halvings);
    // Holds the old texture until the nodes have been given the new one.
    const auto previous = std::exchange(texture, source.texture);
    resizeImageList(int(patches.size()), pass);
    // There are now exactly as many nodes as patches, so `node` is not null inside the loop.
    QSGNode* node = content().firstChild();
    for (const Patch& patch : patches) {
        show(static_cast<QSGImageNode&>(*node), texture.get(), source.fromPage.mapRect(patch.source), patch.target);
        node = node->nextSibling();
    }
}

void ObjectNode::showRaster(const DisplayObject& object, bool changed, SyncPass& pass) {
    constexpr double LOWEST_DENSITY = 1.0 / 16;
    constexpr double WIDEST_STRETCH = 1.5;

    // The floor keeps the density above zero when the object is scaled to nothing.
    const double wanted = std::max(density(), LOWEST_DENSITY);
    const bool isStretched = !isSameScale(rasterDensity, wanted);
    // A raster made at density 1 is only stretched at 1.4, but drawn again at once at 1.6. One
    // that shrinks waits for a change or a sharpening pass.
    if (changed || (isStretched && pass.sharpens) || wanted > rasterDensity * WIDEST_STRETCH) {
        const Raster raster = rasterize(object, wanted);
        const auto previous =
            std::exchange(texture, raster.image.isNull() ? nullptr : pass.textures.upload(raster.image));
        rasterRect = raster.rect;
        rasterDensity = wanted;
        resizeImageList(texture ? 1 : 0, pass);
        if (auto* node = static_cast<QSGImageNode*>(content().firstChild()))
            show(*node, texture.get(), raster.image.rect(), snappedToPixels(rasterRect));
    } else if (auto* node = static_cast<QSGImageNode*>(content().firstChild())) {
        // Tells that a sharpening pass would still find something to draw.
        pass.leftBlurred |= isStretched;
        if (const QRectF target = snappedToPixels(rasterRect); target != node->rect())
            node->setRect(target);
    }
}

void ObjectNode::resizeImageList(int count, SyncPass& pass) {
    QSGNode& list = content();
    for (int present = list.childCount(); present > count; --present) {
        QSGNode* spare = list.lastChild();
        list.removeChildNode(spare);
        delete spare;
    }
    for (int present = list.childCount(); present < count; ++present) {
        QSGImageNode* node = pass.window.createImageNode();
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(texture.get());
        list.appendChildNode(node);
    }
}

void ObjectNode::countAsOpaque(bool covers, SyncPass& pass) {
    // Only a change is counted, so a node counts once at most.
    if (covers == (opaqueCount != nullptr))
        return;
    // The pointer is kept beyond the pass, so the counter must live as long as the nodes that hold
    // it.
    opaqueCount = covers ? &pass.opaqueNodes : nullptr;
    covers ? ++pass.opaqueNodes : --pass.opaqueNodes;
}

/// Whether the software renderer may take the node for opaque. Any rectangle may, whatever its opacity.
bool ObjectNode::coversWhatIsBehind() const {
    switch (*mode) {
    case DrawMode::Children:
        // The nodes of the children count for themselves.
        return false;
    case DrawMode::Rectangle:
        return content().firstChild() != nullptr;
    case DrawMode::Patches:
    case DrawMode::Raster:
        break;
    }
    return texture && !texture->hasAlphaChannel();
}

// The parent of the content nodes: the clip, which hangs below the opacity, or else the opacity
// itself.
QSGNode& ObjectNode::content() const {
    return clip ? static_cast<QSGNode&>(*clip) : *opacity;
}

double ObjectNode::density() const {
    // The longer of the two axes as they appear on the screen, whatever the rotation: scale 2
    // turned by 90 degrees has `m11` 0 and `m12` 2, which gives 2.
    return std::max(std::hypot(toScreen.m11(), toScreen.m12()), std::hypot(toScreen.m21(), toScreen.m22()));
}

/// A picture made for the screen's pixels stays sharp only when it also lies exactly on them.
QRectF ObjectNode::snappedToPixels(const QRectF& rect) const {
    if (!isSameScale(toScreen.m11(), rasterDensity) || !isSameScale(toScreen.m22(), rasterDensity))
        return rect;
    const QPointF corner = toScreen.map(rect.topLeft());
    const QPointF onPixel(std::round(corner.x()), std::round(corner.y()));
    // The division turns screen pixels into the object's units: at density 2, a corner at 10.4
    // moves by -0.2.
    return rect.translated((onPixel - corner) / rasterDensity);
}

} // namespace vx

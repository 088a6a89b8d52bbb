/*
 * Searches layout nodes for textures, text fields and labels, and turns what it finds into
 * textures, text inputs and images. Texture searches try the node itself, then its children in
 * depth-first order, while text searches prefer the child with the label name and then go from the
 * last child to the first. Both hand matrices back through an optional pointer. The switch for
 * made-up textures and the textures made under it are shared state kept in Runtime. Searches that
 * step through frames use forEachFrame, so they move the current frame of the node they are given.
 */
#include "engine/layout/Converter.h"

#include "engine/base/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"
#include "engine/display/TextInput.h"
#include "engine/layout/Property.h"

#include <QPainter>
#include <QRandomGenerator>

#include <map>

namespace vx::Converter {

namespace {

bool isText(const LayoutPtr& node) {
    return node && node->kind() == Layout::Kind::Text;
}

// Looks only at the frame the clip is on now; the caller does the stepping. The matrix changes
// only when a text is found, so a failed frame leaves nothing behind for the next one.
LayoutPtr findTextInCurrentFrame(const Layout& clip, QTransform& matrix) {
    if (const LayoutPtr label = clip.getChildByName(Property::PROP_LABEL_NAME); isText(label))
        return getLayoutTextField(label, &matrix);
    for (int index = clip.numChildren() - 1; index >= 0; --index) {
        // Each child gets a fresh matrix because getLayoutTextField multiplies in the child's own
        // matrix even when it finds nothing below it.
        QTransform below;
        if (LayoutPtr found = getLayoutTextField(clip.getChildAt(index), &below)) {
            matrix *= below;
            return found;
        }
    }
    return nullptr;
}

struct MadeUpTextures {
    bool isOn = false;
    std::map<QString, TexturePtr> byName;
};

/// The picture of that name, or a made-up one in that size while `AUTO_CREATE_TEXTURE` is on.
TexturePtr pictureNamed(const QString& name, QSizeF size, const TextureSource& source) {
    auto* madeUp = Runtime::find<MadeUpTextures>();
    // A single texture in the source takes precedence over made-up ones.
    if (source.single || !madeUp || !madeUp->isOn)
        return source.texture(name);
    // The name alone is the key, so a second request for the same name in another size gets the
    // texture in the first size.
    TexturePtr& texture = madeUp->byName[name];
    if (!texture) {
        const QColor color = QColor::fromRgba(QRandomGenerator::global()->generate());
        // Sizes are rounded up and kept at 1 or more: 12.3 becomes 13 and 0 becomes 1.
        texture = Texture::fromColor(std::max(1, int(std::ceil(size.width()))),
                                     std::max(1, int(std::ceil(size.height()))), color);
    }
    return texture;
}

QRectF realBoundsUnder(const DisplayObject& object, const QTransform& transform, double margin) {
    QRectF bounds = object.boundsUnder(transform);
    if (object.filter()) {
        // The filter's reach is added in the object's own units and then mapped, so a reach of 4
        // under a scale of 2 widens the bounds by 8. The margin below is added after mapping and
        // isn't scaled.
        const double reach = filterMargin(*object.filter());
        bounds |= transform.mapRect(object.localBounds().adjusted(-reach, -reach, reach, reach));
    }
    const QRectF whole(std::floor(bounds.x()), std::floor(bounds.y()), std::ceil(bounds.width()),
                       std::ceil(bounds.height()));
    return whole.adjusted(-margin, -margin, margin, margin);
}

} // namespace

void resetTransform(DisplayObject& object, const Layout& node) {
    object.setName(node.name());
    object.setVisible(node.visible());
    object.setAlpha(node.alpha());
    object.setTransformationMatrix(node.transformationMatrix());
}

TexturePtr getTextureFromCurrentLevel(const Layout& node, const TextureSource& source) {
    switch (node.kind()) {
    case Layout::Kind::BitmapData:
        return pictureNamed(node.name(), {node.width(), node.height()}, source);
    case Layout::Kind::Bitmap:
        // Dividing by the scale gives the size of the unscaled picture: a bitmap 50 wide at scale
        // 0.5 asks for 100.
        return pictureNamed(node.getProperty("bitmapData").text(),
                            {node.width() / node.scaleX(), node.height() / node.scaleY()}, source);
    case Layout::Kind::Clip:
        return getFrameTexture(node, node.currentFrame(), source);
    default:
        return source.single;
    }
}

TexturePtr getFrameTexture(const Layout& node, int frame, const TextureSource& source) {
    // Frames count from 1 and the names from 0, so frame 12 gives "0011". Numbers longer than four
    // digits are kept whole.
    const QString number = QString::number(frame - 1).rightJustified(4, '0');
    // A node whose type is just the plain clip kind has no symbol name to try, so only its own
    // name is looked up.
    const TexturePtr ofSymbol = node.type() == Property::KIND_CLIP ? nullptr : source.texture(node.type() + number);
    return ofSymbol ? ofSymbol : source.texture(node.name() + number);
}

TexturePtr getTextureFromOneFrameClip(const Layout& node, const TextureSource& source, QTransform* matrix) {
    if (TexturePtr own = getTextureFromCurrentLevel(node, source))
        return own;
    for (const LayoutPtr& child : node.children()) {
        if (TexturePtr found = getTextureFromOneFrameClip(*child, source, matrix)) {
            // Runs while the recursion unwinds, so the deepest matrix is multiplied in first. For
            // a texture in b, inside a, inside the node, the result is matrix * b * a; the node's
            // own matrix is left out.
            if (matrix)
                *matrix *= child->transformationMatrix();
            return found;
        }
    }
    return nullptr;
}

Textures convertTextures(Layout& node, const TextureSource& source) {
    const TexturePtr empty = Texture::empty();
    Textures textures;
    node.forEachFrame([&] {
        // Only this node is stepped; clips below it are read at whatever frame they are on. The
        // entry for frame n lands at index n - 1.
        const TexturePtr texture = getTextureFromOneFrameClip(node, source);
        textures.push_back(texture ? texture : empty);
    });
    return textures;
}

LayoutPtr getLayoutTextField(const LayoutPtr& node, QTransform* matrix) {
    if (!node)
        return nullptr;
    QTransform unused;
    QTransform& path = matrix ? *matrix : unused;
    path *= node->transformationMatrix();
    LayoutPtr found = isText(node) ? node : nullptr;
    // The visit can't stop the loop, so the check inside keeps the first find and skips the search
    // in later frames.
    node->forEachFrame([&] {
        if (!found)
            found = findTextInCurrentFrame(*node, path);
    });
    return found;
}

LayoutPtr getLabelFromOneFrameClip(const LayoutPtr& node, const QStringList& namesToIgnore) {
    // Only the node and its direct children are tested, never deeper ones. A text node with an
    // ignored name is passed over, and the search goes on among its children.
    const auto suits = [&](const LayoutPtr& each) { return isText(each) && !namesToIgnore.contains(each->name()); };
    if (!node || suits(node))
        return node;
    if (LayoutPtr label = node->getChildByName(Property::PROP_LABEL_NAME); suits(label))
        return label;
    const auto topMost = std::find_if(node->children().rbegin(), node->children().rend(), suits);
    return topMost == node->children().rend() ? nullptr : *topMost;
}

TextFormat getTextFormat(const Layout& textNode) {
    const Json stored = textNode.getProperty("defaultTextFormat");
    TextFormat format;
    format.font = stored["font"].text();
    // A size that is missing or not a number keeps the default of TextFormat, while letterSpacing
    // and lineHeight fall back to 0.
    format.size = stored["size"].raw().toDouble(format.size);
    format.color = Rgb(stored["color"].integer());
    format.bold = stored["bold"].truthy();
    format.hAlign = hAlignFromName(stored["align"].text());
    format.vAlign = vAlignFromName(stored["valign"].text());
    format.letterSpacing = stored["letterSpacing"].raw().toDouble();
    format.lineHeight = stored["lineHeight"].raw().toDouble();
    return format;
}

QTransform getConcatenatedMatrix(const Layout& node, const Layout* space) {
    // The walk stops after multiplying in the matrix of space itself. If space is null or not an
    // ancestor, it goes on to the top.
    const LayoutPtr parent = &node == space ? nullptr : node.parent();
    return parent ? node.transformationMatrix() * getConcatenatedMatrix(*parent, space) : node.transformationMatrix();
}

bool AUTO_CREATE_TEXTURE() {
    const auto* madeUp = Runtime::find<MadeUpTextures>();
    return madeUp && madeUp->isOn;
}

void setAutoCreateTexture(bool isOn) {
    // The textures made so far stay stored when this is turned off, so turning it on again brings
    // back the same colours.
    Runtime::get<MadeUpTextures>().isOn = isOn;
}

std::shared_ptr<TextInput> convertTextInput(const LayoutPtr& node) {
    auto input = make<TextInput>();
    return applyTextField(*input, node) ? input : nullptr;
}

bool applyTextField(TextInput& input, const LayoutPtr& node) {
    // Size, text and format come from the field found, but name and placement come from the node,
    // and the field's own matrix isn't used. Without a field the input is left untouched.
    const LayoutPtr field = getLayoutTextField(node);
    if (!field)
        return false;
    input.setWidth(field->width());
    input.setHeight(field->height());
    input.setText(field->getProperty("text").text());
    input.setMultiline(field->getProperty("multiline").truthy());
    input.setFormat(getTextFormat(*field));
    resetTransform(input, *node);
    return true;
}

QRectF getRealBounds(const DisplayObject& object, const DisplayObject& space, double margin) {
    return realBoundsUnder(object, object.transformTo(space), margin);
}

QImage renderClipToBitmapData(const DisplayObject& object, double margin,
                              const std::optional<ColorMatrixFilter>& colorTransform, QTransform* matrix) {
    const QTransform placement = object.globalTransform();
    const QRectF bounds = realBoundsUnder(object, placement, margin);
    // Moves the top left corner of the bounds to pixel 0, 0. Bounds that start at 28, 38 shift the
    // drawing by -28, -38.
    const QTransform drawing = placement * QTransform::fromTranslate(-bounds.x(), -bounds.y());
    // The longer of the two transformed axes sets the density, so a scale of 2 by 3 rasterizes at
    // 3, and rotation alone doesn't change it.
    const double density = std::max(std::hypot(drawing.m11(), drawing.m12()), std::hypot(drawing.m21(), drawing.m22()));
    const Raster raster = object.visible() ? rasterize(object, density) : Raster();
    // An early return leaves the caller's matrix as it was.
    if (raster.image.isNull() || bounds.isEmpty())
        return {};

    QImage picture(bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the picture before the
        // filter changes it.
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        painter.setTransform(drawing);
        painter.drawImage(raster.rect, raster.image);
    }
    if (colorTransform)
        applyFilter(*colorTransform, picture, 1);
    if (matrix)
        *matrix = drawing.inverted();
    return picture;
}

} // namespace vx::Converter

#include "engine/layout/Converter.h"

#include "engine/display/DisplayObject.h"
#include "engine/layout/Property.h"

namespace vx::Converter {

namespace {

bool isText(const LayoutPtr& node) {
    return node && node->kind() == Layout::Kind::Text;
}

LayoutPtr findTextInCurrentFrame(const Layout& clip, QTransform& matrix) {
    if (const LayoutPtr label = clip.getChildByName(Property::PROP_LABEL_NAME); isText(label))
        return getLayoutTextField(label, &matrix);
    for (int index = clip.numChildren() - 1; index >= 0; --index) {
        QTransform below;
        if (LayoutPtr found = getLayoutTextField(clip.getChildAt(index), &below)) {
            matrix *= below;
            return found;
        }
    }
    return nullptr;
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
        return source.texture(node.name());
    case Layout::Kind::Bitmap:
        return source.texture(node.getProperty("bitmapData").text());
    case Layout::Kind::Clip:
        return getFrameTexture(node, node.currentFrame(), source);
    default:
        return source.single;
    }
}

TexturePtr getFrameTexture(const Layout& node, int frame, const TextureSource& source) {
    const QString number = QString::number(frame - 1).rightJustified(4, '0');
    const TexturePtr ofSymbol = node.type() == Property::KIND_CLIP ? nullptr : source.texture(node.type() + number);
    return ofSymbol ? ofSymbol : source.texture(node.name() + number);
}

TexturePtr getTextureFromOneFrameClip(const Layout& node, const TextureSource& source, QTransform* matrix) {
    if (TexturePtr own = getTextureFromCurrentLevel(node, source))
        return own;
    for (const LayoutPtr& child : node.children()) {
        if (TexturePtr found = getTextureFromOneFrameClip(*child, source, matrix)) {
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
    node->forEachFrame([&] {
        if (!found)
            found = findTextInCurrentFrame(*node, path);
    });
    return found;
}

LayoutPtr getLabelFromOneFrameClip(const LayoutPtr& node, const QStringList& namesToIgnore) {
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
    const LayoutPtr parent = &node == space ? nullptr : node.parent();
    return parent ? node.transformationMatrix() * getConcatenatedMatrix(*parent, space) : node.transformationMatrix();
}

} // namespace vx::Converter

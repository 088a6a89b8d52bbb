#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

#include <QVarLengthArray>

namespace vx {

/// A rectangle of a texture page, in pixels, and where it goes in the image's own space.
struct Patch {
    QRectF source;
    QRectF target;
};
using Patches = QVarLengthArray<Patch, 9>;

/// Shows a texture. Its own size is always the texture's; without a texture it has no size and shows nothing.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return texture_; }
    /// Keeps the scale, so a texture of another size changes `width` and `height`.
    void setTexture(TexturePtr texture);

    /// The colour that the texture is multiplied by.
    Rgb color() const { return color_; }
    void setColor(Rgb color);

    /// The middle of a nine-slice, in the texture's points. The borders keep their size when the image is scaled.
    const std::optional<QRectF>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(const std::optional<QRectF>& grid);

    /// The pieces to draw: none without a texture, up to nine with a grid, else one.
    Patches patches() const;

    QRectF localBounds() const override;
    void paint(QPainter& painter) const override;

protected:
    DrawMode contentMode() const override { return color_ == WHITE ? DrawMode::Patches : DrawMode::Raster; }
    void scaleChanged() override;

private:
    TexturePtr texture_;
    Rgb color_ = WHITE;
    std::optional<QRectF> scale9Grid_;
};

} // namespace vx

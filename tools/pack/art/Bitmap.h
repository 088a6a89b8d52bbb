#pragma once

#include "support/Bytes.h"

namespace vx::pack {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// RGBA pixels with straight alpha.
class Bitmap {
public:
    /// Pixels per stage pixel.
    static constexpr int SCALE = 2;

    Bitmap(int width, int height);
    /// Renders an SVG document of the given size in stage pixels.
    static Bitmap render(const std::string& svg, double width, double height);
    static std::string rendererVersion();

    int width() const { return width_; }
    int height() const { return height_; }
    /// The full picture as seen from these pixels; larger than they are after trimming.
    const PixelRect& frame() const { return frame_; }
    bool isTrimmed() const { return frame_.width != width_ || frame_.height != height_; }

    /// Without the transparent margins, cut at whole stage pixels.
    Bitmap trimmed() const;
    /// Copies another bitmap in and repeats its edges outward, so that filtering never picks up a neighbour.
    void paste(const Bitmap& source, int x, int y, int bleed);
    /// Half as wide and high, each pixel the average of a square of two by two premultiplied pixels: the picture that
    /// the client would make of this one for a screen of half its density.
    Bitmap halved() const;

    /// Stored in slices, which a reader may decode on as many cores.
    bool isLarge() const { return height_ > rowsPerSlice(); }

    /// With the PNG text "frame" when the bitmap is trimmed.
    Bytes png() const;
    Bytes serialize() const;
    static Bitmap deserialize(std::string_view bytes);

private:
    Bitmap() = default;
    PixelRect visibleBounds() const;
    int rowsPerSlice() const;
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    PixelRect frame_;
    Bytes pixels;
};

} // namespace vx::pack

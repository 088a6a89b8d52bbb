#pragma once

#include "engine/display/Png.h"

#include <QImage>
#include <QRectF>

#include <future>
#include <memory>
#include <vector>

namespace vx {

/// The pixels that one or many textures are cut from. A page made from a file stays compressed until it is drawn.
class TexturePage {
public:
    explicit TexturePage(const QImage& image);
    /// Checks a PNG file without decoding it. Throws Error when it is damaged or unreasonably large.
    explicit TexturePage(QByteArray file);

    QSize size() const { return info.size; }
    /// A text that the file carries under a keyword; empty when there is none.
    QByteArray text(const QByteArray& keyword) const { return info.texts.value(keyword); }
    /// The pixels, premultiplied or opaque, decoded on first use. Never null.
    const QImage& image() const;
    /// Starts decoding on another thread, for a page that is about to be drawn.
    void decodeAhead() const;
    bool isDecoded() const { return !image_.isNull(); }
    /// Another thread is decoding the page, and `image` would wait for it.
    bool isDecoding() const;
    /// Frees the pixels of a page that can decode them again, as after an upload to the GPU.
    void releaseImage() const;
    /// A second page of the same file, which starts to decode on another core at once. Null for a page without a file.
    std::shared_ptr<const TexturePage> decodedAhead() const;

private:
    QByteArray png;
    PngInfo info;
    mutable QImage image_;
    mutable std::shared_future<QImage> decoding;
};

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;
using Textures = std::vector<TexturePtr>;

/// A part of a page, measured in points: pixels divided by the scale at which the art was drawn. It never changes.
class Texture {
public:
    /// `region` is the part of the page. `frame` is the untrimmed picture relative to that region, so its corner is
    /// zero or negative; a null frame means that nothing was trimmed. Both are in pixels.
    Texture(std::shared_ptr<const TexturePage> page, QRect region, QRect frame, double scale);

    static TexturePtr fromImage(const QImage& image, double scale = 1);
    /// Throws Error for a damaged file. A trimmed picture has a text "frame" of "x,y,width,height", read as above.
    static TexturePtr fromPng(QByteArray png, double scale = 1);
    /// A transparent texture.
    static TexturePtr empty(int width = 1, int height = 1);
    static TexturePtr fromColor(int width, int height, const QColor& color);

    /// The same pixels in a size that many times smaller, for a picture that is to stay sharp when it is scaled up.
    TexturePtr shrunk(double factor) const { return std::make_shared<Texture>(page_, region_, frame, scale_ * factor); }

    /// The same picture, for a large one that is about to be shown briefly: it is decoded beside the frames instead of
    /// in one, and its pixels go when the copy does.
    TexturePtr decodedAhead() const;

    /// The untrimmed size in points.
    QSizeF size() const { return QSizeF(frame.size()) / scale_; }
    double width() const { return size().width(); }
    double height() const { return size().height(); }
    double scale() const { return scale_; }

    const std::shared_ptr<const TexturePage>& page() const { return page_; }
    QRect region() const { return region_; }
    /// Where the region lies in the untrimmed picture, in points.
    QRectF contentRect() const;

private:
    std::shared_ptr<const TexturePage> page_;
    QRect region_;
    QRect frame;
    double scale_;
};

} // namespace vx

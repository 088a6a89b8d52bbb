#pragma once

#include "engine/base/Lifetime.h"
#include "engine/display/Png.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace vx {

/// The pixels that one or many textures are cut from. A page made from a file stays compressed until it is drawn, and
/// is then decoded only in as much detail as the screen needs.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    explicit TexturePage(const QImage& image);
    /// Checks a PNG file without decoding it. `scale` is its pixels per point. Throws Error when it is damaged or
    /// unreasonably large. `halved` may be the same picture at half its width and height, which is then decoded in
    /// place of halving the stored one; a copy that is damaged or of another size is reported and left out.
    TexturePage(QByteArray file, double scale, QByteArray halved = {});

    /// Screen pixels per point, which no page needs to exceed. Zero, as at the start, decodes every page whole.
    static void setScreenDensity(double pixelsPerPoint);
    /// The pages from files whose pixels have been decoded since they were last let go.
    static std::vector<std::shared_ptr<const TexturePage>> pagesInUse();
    /// The same, without asking the heap for a list: for every frame.
    static void forEachInUse(const std::function<void(const TexturePage&)>& visit);

    /// The size of the stored picture, in which textures give their regions.
    QSize size() const { return info.size; }
    /// A text that the file carries under a keyword; empty when there is none.
    QByteArray text(const QByteArray& keyword) const { return info.texts.value(keyword); }
    /// The pixels, premultiplied or opaque, decoded on first use at the detail of `halvings`. Never null.
    const QImage& image() const;
    /// How often the stored picture is halved for the screen: as often as it stays at least as dense as the screen
    /// draws the page's largest parts.
    int halvings() const;
    /// Says that parts of the page are shown this many times larger than their size, as the player's own cards are.
    /// A part that only pops up for a moment needs no room.
    void makeRoomFor(double scale) const { room = std::max(room, scale); }
    /// From the stored picture's pixels to those of `image`.
    QTransform toImage() const;
    /// Starts decoding on another thread, for a page that is about to be drawn.
    void decodeAhead() const;
    bool isDecoded() const { return !image_.isNull(); }
    /// Another thread is decoding the page, and `image` would wait for it.
    bool isDecoding() const;
    /// The pixels held or being decoded are not of the detail that the screen needs now.
    bool needsOtherDetail() const;
    /// Frees the pixels of a page that can decode them again, as after an upload to the GPU.
    void releaseImage() const;
    /// Frees the pixels for good, for a page that nothing will show for a while, and tells the copies made of them by
    /// `version`. The page decodes them again when it is next drawn.
    void letGo() const;
    /// Changes whenever the page is let go.
    int version() const { return version_; }
    /// Keeps the page from being let go for being out of sight until the lifetime ends, and lets it go then.
    void keep(Lifetime& lifetime) const;
    /// From now on the page goes once it has been out of sight for a while, unless it is kept.
    void mayLetGo() const { mayGo = true; }
    bool isDispensable() const { return mayGo && keepers == 0; }
    /// A second page of the same file, which starts to decode on another core at once. Null for a page without a file.
    std::shared_ptr<const TexturePage> decodedAhead() const;

private:
    void noteInUse() const;

    QByteArray png;
    PngInfo info;
    double scale = 1;
    QByteArray halvedPng;
    mutable QImage image_;
    mutable int imageHalvings = 0;
    mutable std::shared_future<QImage> decoding;
    mutable int decodingHalvings = 0;
    mutable int version_ = 0;
    mutable bool isInUse = false;
    mutable bool isListed = false;
    mutable int keepers = 0;
    mutable bool mayGo = false;
    mutable double room = 1;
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

/*
 * Supplies pictures for drawing and decodes compressed ones no finer than the screen needs. A page
 * holds either ready pixels or a PNG; image() decodes the PNG on demand or takes the result that
 * decodeAhead() has begun. halvings() derives the detail from density, scale and room, and a
 * changed answer makes the next image() call decode again. Pages that gain pixels enter a shared
 * list of weak pointers, through which those in use can be found without being kept alive. A
 * Texture is a region of a shared page with a frame and a scale.
 */
#include "engine/display/Texture.h"

#include "engine/base/Guard.h"
#include "engine/base/MappedFile.h"
#include "engine/base/RunAhead.h"
#include "engine/display/PngDecoder.h"

namespace vx {

namespace {

QImage filledImage(QSize size, const QColor& color) {
    // A side below 1 becomes 1, because a QImage without area is null and has no pixels to fill.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage readyToDraw(QImage image) {
    // QPainter draws these two formats fastest, and RGB32 spares an opaque picture the blending. A
    // null image stays null, which decode() relies on.
    const auto format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    image.convertTo(format);
    return image;
}

/// The compressed picture is needed again only when the page is let go and drawn once more.
QImage decodeFile(const QByteArray& png, QSize size, int halvings) {
    QImage image = readyToDraw(decodePng(png, size, halvings));
    MappedFile::rest(png);
    return image;
}

QSize halvedSize(QSize size) {
    // Rounds up, so 5 by 3 becomes 3 by 2. A stored halved copy has to match this exactly.
    return {(size.width() + 1) / 2, (size.height() + 1) / 2};
}

/// A picture that is to be halved comes from its halved copy, when there is one that decodes.
QImage decode(const QByteArray& png, const QByteArray& halved, QSize size, int halvings) {
    if (halvings > 0 && !halved.isEmpty()) {
        // The copy is one halving down already: 2 halvings of a 400 by 200 picture decode the 200
        // by 100 copy with 1. If that gives no image, the full picture is used.
        if (QImage image = decodeFile(halved, halvedSize(size), halvings - 1); !image.isNull())
            return image;
    }
    return decodeFile(png, size, halvings);
}

/// The copy, when it is sound and half the size of the stored picture.
QByteArray checkedHalved(const QByteArray& halved, QSize size) {
    if (halved.isEmpty())
        return {};
    QString fault;
    // A faulty copy costs just the shortcut, so its error is reported here and does not stop the
    // page from loading.
    try {
        if (inspectPng(halved).size != halvedSize(size))
            fault = "it is not half the size of the picture";
    } catch (const Error& error) {
        fault = error.what();
    }
    MappedFile::rest(halved);
    if (fault.isEmpty())
        return halved;
    reportFailure("a picture's halved copy is left out: " + fault);
    return {};
}

constexpr int MOST_HALVINGS = 2;
/// How much a picture may be stretched before it looks soft.
constexpr double STRETCH_UNNOTICED = 1.2;

double screenDensity = 0;
/// Only the main thread draws, decodes on demand and lets go.
std::vector<std::weak_ptr<const TexturePage>> pagesWithPixels;

QRect frameFromText(const QByteArray& text) {
    // A null rectangle makes the Texture constructor use the region's own size as the frame.
    if (text.isEmpty())
        return {};
    std::vector<int> numbers;
    for (const QByteArray& piece : text.split(',')) {
        bool isNumber = false;
        // toShort() fails on anything outside -32768 to 32767, and a piece that fails is taken out
        // again.
        numbers.push_back(piece.toShort(&isNumber));
        if (!isNumber)
            numbers.pop_back();
    }
    // The offset may be negative, but width and height have to be at least 1.
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        throw Error("the picture's frame is not four usable numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

TexturePtr wholePage(std::shared_ptr<const TexturePage> page, double scale) {
    const QRect region(QPoint(), page->size());
    // The region and frame are read first because the page is moved away in the next statement.
    const QRect frame = frameFromText(page->text("frame"));
    return std::make_shared<Texture>(std::move(page), region, frame, scale);
}

} // namespace

TexturePage::TexturePage(const QImage& image)
    : image_(image.isNull() ? filledImage({}, Qt::transparent) : readyToDraw(image)) {
    info.size = image_.size();
}

TexturePage::TexturePage(QByteArray file, double scale, QByteArray halved)
    : png(std::move(file)), info(inspectPng(png)), scale(scale), halvedPng(checkedHalved(halved, info.size)) {
    // Checking it has read all of it, and it is not drawn yet.
    MappedFile::rest(png);
}

void TexturePage::setScreenDensity(double pixelsPerPoint) {
    screenDensity = pixelsPerPoint;
}

std::vector<std::shared_ptr<const TexturePage>> TexturePage::pagesInUse() {
    std::vector<std::shared_ptr<const TexturePage>> pages;
    for (const std::weak_ptr<const TexturePage>& page : pagesWithPixels) {
        if (auto alive = page.lock(); alive && alive->isInUse)
            pages.push_back(std::move(alive));
    }
    return pages;
}

// The visitor must not cause a new page to be listed, since noteInUse() changes the very vector
// that is being walked. pagesInUse() returns a separate list that also keeps its pages alive.
void TexturePage::forEachInUse(const std::function<void(const TexturePage&)>& visit) {
    for (const std::weak_ptr<const TexturePage>& page : pagesWithPixels) {
        if (const auto alive = page.lock(); alive && alive->isInUse)
            visit(*alive);
    }
}

void TexturePage::noteInUse() const {
    isInUse = true;
    // A page is listed once. letGo() clears isInUse but not isListed, so a page that is decoded
    // again just becomes visible in the list again.
    if (std::exchange(isListed, true) || weak_from_this().expired())
        return;
    // The frames of an animation come and go by the hundred, and a weak pointer would keep each one's memory.
    std::erase_if(pagesWithPixels, [](const std::weak_ptr<const TexturePage>& page) { return page.expired(); });
    pagesWithPixels.push_back(weak_from_this());
}

const QImage& TexturePage::image() const {
    const int wanted = halvings();
    if (image_.isNull() || imageHalvings != wanted) {
        const bool isReady = decoding.valid() && decodingHalvings == wanted;
        // get() waits if the decoding is still running. A decoding for another detail is of no use
        // here, so the picture is then decoded on the spot.
        image_ = isReady ? std::exchange(decoding, {}).get() : decode(png, halvedPng, size(), wanted);
        imageHalvings = wanted;
        noteInUse();
    }
    if (image_.isNull()) {
        // Gives the caller something to draw, at the full size and therefore with no halvings.
        image_ = filledImage(size(), Qt::transparent);
        imageHalvings = 0;
        reportFailure("a picture could not be decoded");
    }
    return image_;
}

int TexturePage::halvings() const {
    if (png.isEmpty() || screenDensity <= 0)
        return 0;
    // Room up to 1.2 asks for no extra detail; 2.4 doubles the density that is needed.
    const double needed = screenDensity * std::max(1.0, room / STRETCH_UNNOTICED);
    int halvings = 0;
    // Tests the density left after one more halving. With 2 needed, scale 8 gives 4, then 2, so
    // two halvings; scale 4 gives 2, then 1, so one. The shorter side has to keep a pixel: 3
    // allows one halving, as 3 >> 2 is 0.
    while (halvings < MOST_HALVINGS && scale / (2 << halvings) >= needed &&
           std::min(size().width(), size().height()) >> (halvings + 1) > 0)
        ++halvings;
    return halvings;
}

// Maps coordinates of the full-size page to the pixels of the halved image; two halvings scale by
// 0.25.
QTransform TexturePage::toImage() const {
    const double shrink = 1.0 / (1 << halvings());
    return QTransform::fromScale(shrink, shrink);
}

void TexturePage::keep(Lifetime& lifetime) const {
    ++keepers;
    // The weak pointer lets the page die before the lifetime does. mayGo is set as soon as one
    // lifetime ends, even if other keepers remain.
    lifetime.onEnd([page = weak_from_this()] {
        if (const auto alive = page.lock()) {
            --alive->keepers;
            alive->mayGo = true;
        }
    });
}

std::shared_ptr<const TexturePage> TexturePage::decodedAhead() const {
    if (png.isEmpty())
        return nullptr;
    auto copy = std::make_shared<TexturePage>(*this);
    // These describe the original. With isListed copied as true, noteInUse() would never list the
    // copy.
    copy->isInUse = copy->isListed = false;
    copy->keepers = 0;
    copy->mayGo = false;
    copy->decodeAhead();
    return copy;
}

void TexturePage::decodeAhead() const {
    const int wanted = halvings();
    if ((isDecoded() && imageHalvings == wanted) || (decoding.valid() && decodingHalvings == wanted) || png.isEmpty())
        return;
    // The task captures values and not the page, so it does not depend on the page's fields while
    // it runs.
    decoding = runAhead(
        [png = png, halvedPng = halvedPng, size = size(), wanted] { return decode(png, halvedPng, size, wanted); });
    decodingHalvings = wanted;
    noteInUse();
}

bool TexturePage::isDecoding() const {
    return isRunningAhead(decoding);
}

bool TexturePage::needsOtherDetail() const {
    const int wanted = halvings();
    // While a decoding is pending its detail counts, not that of the image still held.
    return decoding.valid() ? decodingHalvings != wanted : imageHalvings != wanted;
}

void TexturePage::releaseImage() const {
    // Pixels without a PNG could not be made again, so they stay.
    if (!png.isEmpty())
        image_ = {};
}

void TexturePage::letGo() const {
    if (png.isEmpty())
        return;
    releaseImage();
    // Dropped as well, or the next image() call could take pixels from before the page was let go.
    decoding = {};
    isInUse = false;
    ++version_;
}

Texture::Texture(std::shared_ptr<const TexturePage> page, QRect region, QRect frame, double scale)
    : page_(std::move(page)),
      region_(region),
      frame(frame.isNull() ? QRect(QPoint(), region.size()) : frame),
      scale_(scale) {}

TexturePtr Texture::fromImage(const QImage& image, double scale) {
    return wholePage(std::make_shared<TexturePage>(image), scale);
}

TexturePtr Texture::fromPng(QByteArray png, double scale) {
    // The page needs the scale to choose its halvings, the texture to convert pixels to points.
    return wholePage(std::make_shared<TexturePage>(std::move(png), scale), scale);
}

TexturePtr Texture::empty(int width, int height) {
    return fromColor(width, height, Qt::transparent);
}

TexturePtr Texture::fromColor(int width, int height, const QColor& color) {
    return fromImage(filledImage({width, height}, color));
}

TexturePtr Texture::decodedAhead() const {
    const auto copy = page_->decodedAhead();
    // A page without a PNG has its pixels already and is shared instead of copied.
    return std::make_shared<Texture>(copy ? copy : page_, region_, frame, scale_);
}

QRectF Texture::contentRect() const {
    // The frame's offset is negated: a frame at (-4, -2) with scale 2 puts the content at (2, 1).
    return {-QPointF(frame.topLeft()) / scale_, QSizeF(region_.size()) / scale_};
}

} // namespace vx

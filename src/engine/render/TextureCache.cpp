#include "engine/render/TextureCache.h"

#include "engine/render/Renderer.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace vx {

namespace {

constexpr double STRONGEST_CLEAN_SHRINK = 2.5;
constexpr int MOST_HALVINGS = 4;

int liveTextures = 0;

} // namespace

int TextureCache::halvingsFor(const Texture& texture, double density) {
    int halvings = 0;
    while (halvings < MOST_HALVINGS && texture.scale() > STRONGEST_CLEAN_SHRINK * density * (1 << halvings))
        ++halvings;
    return halvings;
}

TextureCache::Source TextureCache::sourceOf(const TexturePtr& texture, int halvings) {
    const auto& page = texture->page();
    if (halvings == 0) {
        Entry& entry = entries[{page.get(), 0}];
        if (entry.origin.expired())
            entry = {page, uploadPage(*page)};
        return {entry.texture, {}};
    }

    const QRect region = texture->region();
    const QSize size = (region.size() / (1 << halvings)).expandedTo({1, 1});
    Entry& entry = entries[{texture.get(), halvings}];
    if (entry.origin.expired()) {
        const QImage whole = page->image().copy(region);
        entry = {texture, upload(whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))};
    }
    const QTransform shrink =
        QTransform::fromScale(double(size.width()) / region.width(), double(size.height()) / region.height());
    return {entry.texture, QTransform::fromTranslate(-region.x(), -region.y()) * shrink};
}

TextureCache::SceneTexture TextureCache::upload(const QImage& image) const {
    ++liveTextures;
    return SceneTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                        [](QSGTexture* texture) {
                            --liveTextures;
                            delete texture;
                        });
}

int TextureCache::liveCount() {
    return liveTextures;
}

TextureCache::SceneTexture TextureCache::uploadPage(const TexturePage& page) const {
    SceneTexture texture = upload(page.image());
    // The software renderer draws from the page's own pixels.
    if (!drawsInSoftware(window))
        page.releaseImage();
    return texture;
}

void TextureCache::sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.origin.expired(); });
}

} // namespace vx

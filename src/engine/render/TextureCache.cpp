#include "engine/render/TextureCache.h"

#include "engine/render/Renderer.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace vx {

namespace {

constexpr double STRONGEST_CLEAN_SHRINK = 2.5;
constexpr int MOST_HALVINGS = 4;
/// How long a page stays decoded after the last object that showed it has gone.
constexpr Milliseconds LET_GO_AFTER = 20s;

int liveTextures = 0;

} // namespace

int TextureCache::halvingsFor(const Texture& texture, double density) {
    const double decodedScale = texture.scale() / (1 << texture.page()->halvings());
    int halvings = 0;
    while (halvings < MOST_HALVINGS && decodedScale > STRONGEST_CLEAN_SHRINK * density * (1 << halvings))
        ++halvings;
    return halvings;
}

TextureCache::Source TextureCache::sourceOf(const TexturePtr& texture, int halvings) {
    const auto& page = texture->page();
    const QTransform toImage = page->toImage();
    if (halvings == 0) {
        Entry& entry = entries[{page.get(), 0}];
        if (entry.isStale())
            entry = {page, page, page->halvings(), page->version(), uploadPage(*page)};
        return {entry.texture, toImage};
    }

    const QRect region = toImage.mapRect(QRectF(texture->region())).toAlignedRect();
    const QSize size = (region.size() / (1 << halvings)).expandedTo({1, 1});
    Entry& entry = entries[{texture.get(), halvings}];
    if (entry.isStale()) {
        const QImage whole = page->image().copy(region);
        entry = {texture, page, page->halvings(), page->version(),
                 upload(whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))};
    }
    const QTransform shrink =
        QTransform::fromScale(double(size.width()) / region.width(), double(size.height()) / region.height());
    return {entry.texture, toImage * QTransform::fromTranslate(-region.x(), -region.y()) * shrink};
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

bool TextureCache::Entry::isStale() const {
    const auto alive = page.lock();
    return origin.expired() || !alive || alive->version() != version || alive->halvings() != halvings;
}

std::optional<Milliseconds> TextureCache::sweep() {
    const auto dropStaleCopies = [this] {
        std::erase_if(entries, [](const auto& entry) { return entry.second.isStale(); });
    };
    dropStaleCopies();
    // Nodes share a texture with the cache while they show it.
    shownPages.clear();
    for (const auto& [key, entry] : entries) {
        if (entry.texture.use_count() > 1)
            shownPages.push_back(entry.page.lock().get());
    }
    std::ranges::sort(shownPages);
    // A page decoded ahead for a screen that never came to the front has no copy here, and goes all the same.
    const Milliseconds now = Clock::Obj().elapsed();
    std::erase_if(unseenSince, [](const auto& unseen) { return unseen.first.expired(); });
    bool hasLetGo = false;
    std::optional<Milliseconds> untilNext;
    TexturePage::forEachInUse([&](const TexturePage& page) {
        const std::weak_ptr<const TexturePage> key = page.weak_from_this();
        if (std::ranges::binary_search(shownPages, &page) || !page.isDispensable()) {
            unseenSince.erase(key);
        } else if (const auto [since, isNew] = unseenSince.try_emplace(key, now);
                   !isNew && now - since->second >= LET_GO_AFTER) {
            unseenSince.erase(since);
            page.letGo();
            hasLetGo = true;
        } else {
            const Milliseconds left = since->second + LET_GO_AFTER - now;
            untilNext = std::min(untilNext.value_or(left), left);
        }
    });
    // The copy holds the pixels too. It goes with its page rather than at the next frame, which may be long in coming.
    if (hasLetGo)
        dropStaleCopies();
    return untilNext;
}

} // namespace vx

#pragma once

#include "engine/base/Clock.h"
#include "engine/display/Texture.h"

#include <map>

class QQuickWindow;
class QSGTexture;

namespace vx {

/// The scene graph's copies of texture pages. A copy is made on first use and lasts as long as its page, until the
/// screen needs the page in other detail, or until no node has shown a dispensable page for a while: the page then lets
/// its pixels go too.
class TextureCache {
public:
    using SceneTexture = std::shared_ptr<QSGTexture>;

    /// The pixels of a texture, and the way to them from a rectangle of its page.
    struct Source {
        SceneTexture texture;
        QTransform fromPage;
    };

    explicit TextureCache(QQuickWindow& window) : window(window) {}

    /// Sampling between neighbouring pixels shrinks a picture cleanly to half its size and no further. For smaller
    /// sizes this gives how often to halve the picture beforehand.
    static int halvingsFor(const Texture& texture, double density);

    Source sourceOf(const TexturePtr& texture, int halvings);
    /// A texture that the cache does not keep.
    SceneTexture upload(const QImage& image) const;

    /// Lets go of the copies of what no longer exists, and of the dispensable pages that have long been out of sight.
    /// Tells how long it is until the next page that is out of sight now would go.
    std::optional<Milliseconds> sweep();

    /// How many textures made by any cache are still held, in the cache or by a node.
    static int liveCount();

private:
    struct Entry {
        std::weak_ptr<const void> origin;
        std::weak_ptr<const TexturePage> page;
        int halvings = 0;
        int version = 0;
        SceneTexture texture;

        bool isStale() const;
    };

    SceneTexture uploadPage(const TexturePage& page) const;

    QQuickWindow& window;
    std::map<std::pair<const void*, int>, Entry> entries;
    /// Kept from one sweep to the next, so that a frame asks the heap for nothing.
    std::vector<const TexturePage*> shownPages;
    /// The dispensable pages that have pixels and that no node shows, with the time since when. A page that has gone
    /// leaves its entry expired, so that a new page at its address starts afresh.
    std::map<std::weak_ptr<const TexturePage>, Milliseconds, std::owner_less<>> unseenSince;
};

} // namespace vx

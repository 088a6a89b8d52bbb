#pragma once

#include "engine/display/Texture.h"

#include <QHash>
#include <QStringList>

namespace vx {

/// The scale at which the art is drawn: two pixels to the point.
inline constexpr double ART_SCALE = 2;

class TextureAtlas;
using TextureAtlasPtr = std::shared_ptr<const TextureAtlas>;

/// Textures by name.
class TextureAtlas {
public:
    /// Reads `<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>`, in pixels.
    /// Throws Error when either file is damaged or a texture lies outside the picture. `halved` is the picture at half
    /// its size, as `TexturePage` takes it.
    static TextureAtlasPtr parse(const QByteArray& xml, QByteArray png, double scale = ART_SCALE,
                                 QByteArray halved = {});
    /// The file beside the picture that holds it at half its size, which the package's own descriptions of large
    /// pictures name as `<TextureAtlas halvedImagePath>`. Empty when the description names none, or a file elsewhere.
    static QString halvedPictureOf(const QByteArray& xml);

    void add(const QString& name, TexturePtr texture) { textures.insert(name, std::move(texture)); }

    /// Null for a name that the atlas lacks.
    TexturePtr getTexture(const QString& name) const { return textures.value(name); }
    /// The names that begin with a prefix, ascending, with letter case ignored in the order.
    QStringList getNames(const QString& prefix = {}) const;
    /// The textures of `getNames`.
    Textures getTextures(const QString& prefix = {}) const;

private:
    QHash<QString, TexturePtr> textures;
};

} // namespace vx

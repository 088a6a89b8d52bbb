/*
 * Pairs a picture's composed SVG with the rendering and encoding that turn it into bytes. The SVG
 * is composed when the recipe is made; rendering waits until the recipe runs, and its failures are
 * reported at the picture's place.
 */
#include "art/Rendering.h"

#include "art/Bitmap.h"
#include "art/SvgComposer.h"

namespace vx::pack {

namespace {

Recipe rendering(const std::string& kind, const ArtLibrary& art, const Picture& picture,
                 Bytes (*encode)(const Bitmap&)) {
    const std::string svg = composeSvg(art, picture);
    // Only the kind tells apart two encodings of the same SVG, so an encoder whose output changes
    // needs a new kind. The picture is held by reference and must outlive the recipe.
    return Recipe({kind, Bitmap::rendererVersion(), svg}, [svg, &picture, encode] {
        try {
            return encode(Bitmap::render(svg, picture.width, picture.height));
        } catch (const std::runtime_error& error) {
            throw SourceError(picture.place(), error.what());
        }
    });
}

} // namespace

Recipe bitmapRecipe(const ArtLibrary& art, const Picture& picture) {
    if (picture.isFrame && !picture.slice)
        return rendering("frame 1", art, picture, [](const Bitmap& bitmap) { return bitmap.trimmed().serialize(); });
    return rendering("picture 1", art, picture, [](const Bitmap& bitmap) { return bitmap.serialize(); });
}

Recipe looseFileRecipe(const ArtLibrary& art, const Picture& picture) {
    return rendering("loose file 5", art, picture, [](const Bitmap& bitmap) { return bitmap.trimmed().png(); });
}

} // namespace vx::pack

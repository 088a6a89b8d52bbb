#pragma once

#include "art/ArtLibrary.h"
#include "support/Cache.h"

namespace vx::pack {

/// Makes a picture's serialized `Bitmap`, trimmed if it is a frame of an animation.
Recipe bitmapRecipe(const ArtLibrary& art, const Picture& picture);
/// Makes a picture's trimmed PNG file.
Recipe looseFileRecipe(const ArtLibrary& art, const Picture& picture);

} // namespace vx::pack

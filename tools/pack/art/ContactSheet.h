#pragma once

#include "art/ArtLibrary.h"

namespace vx::pack {

/// The pictures whose names match any of the shell patterns, in the order of the patterns; all without a pattern.
std::vector<const Picture*> matchPictures(const ArtLibrary& art, const std::vector<std::string>& patterns);

/// A PNG that shows pictures in rows on the felt, each with its name.
Bytes renderContactSheet(const ArtLibrary& art, const std::vector<const Picture*>& pictures);

} // namespace vx::pack

#pragma once

#include "support/Cache.h"
#include "support/SourceError.h"

namespace vx::pack {

struct Sound {
    /// The path below the audio folder, without an extension.
    std::string name;
    Place place;
    /// Makes the MP3 file.
    Recipe recipe;
};

std::vector<Sound> readSounds(const fs::path& folder);

} // namespace vx::pack

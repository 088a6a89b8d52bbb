#pragma once

#include "support/Cache.h"
#include "support/SourceError.h"

#include <map>

namespace vx::pack {

struct AtlasFiles {
    std::string xml;
    Bytes png;
};

/// Packs pictures, given by name with their bitmap recipes, into one image and its description.
AtlasFiles buildAtlas(const std::string& name, const Place& declared,
                      const std::map<std::string, const Recipe*>& pictures, Cache& cache);

} // namespace vx::pack

#pragma once

#include "support/Cache.h"
#include "support/SourceError.h"

#include <map>

namespace vx::pack {

struct AtlasFiles {
    std::string xml;
    Bytes png;
    /// The picture at half its size, for a large one; empty for others.
    Bytes halvedPng;
};

/// The file of an atlas's picture at half its size, beside the picture and named by its description.
std::string halvedPictureFile(const std::string& name);

/// Packs pictures, given by name with their bitmap recipes, into one image and its description. A large image also
/// comes at half its size, which the client decodes in place of halving the large one.
AtlasFiles buildAtlas(const std::string& name, const Place& declared,
                      const std::map<std::string, const Recipe*>& pictures, Cache& cache);

} // namespace vx::pack

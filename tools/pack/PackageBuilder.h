#pragma once

#include "OutputFolder.h"
#include "art/AtlasContents.h"
#include "support/Cache.h"
#include "text/FontPackage.h"

namespace vx::pack {

/// One run from the sources to the package. All sources are read and checked before the first file is written.
class PackageBuilder {
public:
    PackageBuilder(fs::path sources, fs::path output, Cache& cache);

    /// Returns how many files of the package changed.
    int build();

private:
    void addDataFiles();
    void addLanguages();
    void addSounds();
    void addLayouts();
    void addPictures();
    void addAtlases();
    void addMade(const std::string& path, const Place& source, const Recipe& recipe);

    fs::path sources_;
    Cache& cache_;
    Yaml description_;
    ArtLibrary art_;
    AtlasContents atlases_;
    OutputFolder output_;
    std::deque<FontPackage> fonts_;
    std::map<std::string, std::optional<Recipe>> bitmaps_;
    /// The expensive pieces, which are made side by side before anything is put together from them.
    Jobs preparation_;
};

} // namespace vx::pack

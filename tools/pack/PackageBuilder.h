#pragma once

#include "OutputFolder.h"
#include "art/AtlasContents.h"
#include "support/Cache.h"
#include "text/FontPackage.h"

namespace vx::pack {

/// One run from the sources to the package. All sources are read and checked before the first file is written.
class PackageBuilder {
public:
    PackageBuilder(fs::path sourceFolder, fs::path packageFolder, Cache& cache);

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

    fs::path sources;
    Cache& cache;
    Yaml description;
    ArtLibrary art;
    AtlasContents atlases;
    OutputFolder output;
    std::deque<FontPackage> fontPackages;
    std::map<std::string, std::optional<Recipe>> bitmaps;
    /// The expensive pieces, which are made side by side before anything is put together from them.
    Jobs preparation;
};

} // namespace vx::pack

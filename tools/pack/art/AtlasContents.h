/*
 * The constructor fixes the atlas names from the description, and add then gathers picture names
 * under them; a name that was not declared there is an error at the place that asked for it.
 */
#pragma once

#include "art/ArtLibrary.h"

#include <set>

namespace vx::pack {

/// Which pictures each of the package's atlases has to hold.
class AtlasContents {
public:
    struct Atlas {
        Place declared;
        // A set, so a picture wanted by several layouts is held once and the order does not depend
        // on who asked first.
        std::set<std::string> pictures;
    };

    explicit AtlasContents(const Yaml& names) {
        for (const Yaml& name : names.items())
            atlases_[name.text()].declared = name.place();
    }

    void add(const std::string& atlas, const Picture& picture, const Place& wantedAt) {
        const auto found = atlases_.find(atlas);
        if (found == atlases_.end())
            throw SourceError(wantedAt, "package.yaml has no atlas " + inQuotes(atlas));
        found->second.pictures.insert(picture.name());
    }

    const std::map<std::string, Atlas>& atlases() const { return atlases_; }

private:
    std::map<std::string, Atlas> atlases_;
};

} // namespace vx::pack

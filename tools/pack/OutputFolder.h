#pragma once

#include "support/Files.h"
#include "support/Jobs.h"
#include "support/SourceError.h"

#include <map>

namespace vx::pack {

/// The files that the package is to have. Writing leaves unchanged files alone and removes those that an earlier
/// run wrote and this one does not; it never removes anything else.
class OutputFolder {
public:
    explicit OutputFolder(fs::path folder) : folder(std::move(folder)) {}

    /// The content is made later, on any thread.
    void add(const std::string& path, const Place& source, std::function<Bytes()> content);
    void add(const std::string& path, const Place& source, Bytes content);

    /// Returns how many files changed.
    int write() const;

private:
    struct File {
        Place source;
        std::function<Bytes()> content;
    };

    bool update(const std::string& path, const Bytes& content) const;

    fs::path folder;
    std::map<std::string, File> files;
};

} // namespace vx::pack

#pragma once

#include "support/Files.h"

#include <atomic>
#include <functional>

namespace vx::pack {

/// How to make one expensive result, and the hash of everything that the result depends on.
struct Recipe {
    /// The first input names the kind of result and its revision: raise that whenever the code makes other bytes.
    Recipe(const std::vector<std::string>& inputs, std::function<Bytes()> maker);

    std::string key;
    std::function<Bytes()> make;
};

/// Results of recipes, one file each. Threads and processes may share a folder without locks.
class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    Bytes fetch(const Recipe& recipe);
    /// Makes the result if it is missing, without reading it otherwise.
    void prepare(const Recipe& recipe);

    /// Deletes the entries that were used longest ago once the folder has outgrown its budget.
    void prune() const;
    int madeCount() const { return madeCount_; }

private:
    Bytes make(const Recipe& recipe);
    bool touch(const Recipe& recipe) const;
    fs::path fileOf(const Recipe& recipe) const;

    fs::path folder;
    std::atomic<int> madeCount_ = 0;
};

} // namespace vx::pack

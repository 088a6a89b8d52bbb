/*
 * Stores results in files named after the hash of their inputs, so a changed input simply leads to
 * another file. A lookup first sets the file's write time, which both tells whether the entry
 * exists and records its use. A missing entry is made and written. Pruning later reads the same
 * times to decide what goes.
 */
#include "support/Cache.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>

namespace vx::pack {

namespace {

// 768 MiB.
constexpr std::uintmax_t BUDGET_BYTES = 768 << 20;
constexpr const char* ENTRY_EXTENSION = ".packed";

std::string hashOf(const std::vector<std::string>& inputs) {
    Bytes joined;
    for (const auto& input : inputs) {
        // The length in front of each input keeps the borders: without it {"ab", "c"} and {"a",
        // "bc"} would give the same hash.
        appendBigEndian(joined, input.size(), 8);
        joined += input;
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest.data());
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const unsigned byte : digest)
        hex += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return hex;
}

} // namespace

Recipe::Recipe(const std::vector<std::string>& inputs, std::function<Bytes()> maker)
    : key(hashOf(inputs)), make(std::move(maker)) {}

Bytes Cache::fetch(const Recipe& recipe) {
    if (touch(recipe))
        if (auto bytes = tryReadFile(fileOf(recipe)))
            return std::move(*bytes);
    return make(recipe);
}

void Cache::prepare(const Recipe& recipe) {
    if (!touch(recipe))
        make(recipe);
}

void Cache::prune() const {
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::error_code goneMeanwhile;
    for (const auto& path : findFiles(folder, ENTRY_EXTENSION)) {
        Entry entry{fs::last_write_time(path, goneMeanwhile), fs::file_size(path, goneMeanwhile), path};
        if (!goneMeanwhile)
            entries.push_back(std::move(entry));
    }
    // Newest first, so the running total keeps recent entries. With 500, 200 and 100 MiB the
    // totals are 500, 700 and 800, and only the third is deleted.
    std::ranges::sort(entries, std::greater(), &Entry::used);
    std::uintmax_t total = 0;
    for (const auto& entry : entries) {
        total += entry.size;
        if (total > BUDGET_BYTES)
            fs::remove(entry.path, goneMeanwhile);
    }
}

Bytes Cache::make(const Recipe& recipe) {
    // If the maker throws, nothing is stored or counted.
    Bytes bytes = recipe.make();
    writeFile(fileOf(recipe), bytes);
    ++madeCount_;
    return bytes;
}

bool Cache::touch(const Recipe& recipe) const {
    std::error_code missing;
    // Setting the time of a missing file fails without creating it.
    fs::last_write_time(fileOf(recipe), fs::file_time_type::clock::now(), missing);
    return !missing;
}

fs::path Cache::fileOf(const Recipe& recipe) const {
    return folder / (recipe.key + ENTRY_EXTENSION);
}

} // namespace vx::pack

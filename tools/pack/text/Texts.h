#pragma once

#include "support/Yaml.h"

#include <map>

namespace vx::pack {

/// The texts of all locale files, checked to be complete and alike in every language. A language that writes one of a
/// thing apart gives a count's text as `{one: ..., other: ...}`, which become the keys `key.one` and `key`.
class Texts {
public:
    struct Text {
        std::string value;
        Place place;
    };
    using Table = std::map<std::string, Text>;

    Texts(const fs::path& folder, const std::vector<std::string>& languages);

    const Table& table(const std::string& language) const { return tables.at(language); }
    /// The content of a language's `lang.properties`.
    std::string properties(const std::string& language) const;

private:
    void add(const Yaml& entry);

    std::vector<std::string> languages;
    std::map<std::string, Place> keys;
    std::map<std::string, Table> tables;
};

} // namespace vx::pack

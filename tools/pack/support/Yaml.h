#pragma once

#include "support/Files.h"
#include "support/SourceError.h"

#include <span>

namespace vx::pack {

/// A YAML value that knows where it was written. Asking for the wrong shape is an error at that place.
class Yaml {
public:
    static Yaml load(const fs::path& file);
    /// Every YAML file below a folder, in the order of their paths.
    static std::vector<Yaml> loadAll(const fs::path& folder);
    /// Parses YAML that is embedded in another file, at the given place.
    static Yaml parse(const std::string& text, const Place& start);

    bool isNull() const { return kind == Kind::Null; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    const Place& place() const { return place_; }
    /// The key under which a member of a map stands.
    const std::string& key() const { return key_; }

    const std::string& text() const;
    const std::vector<Yaml>& items() const;
    const std::vector<Yaml>& members() const;
    /// The items of a list, or else the value itself.
    std::span<const Yaml> oneOrMany() const;

    const Yaml* find(std::string_view key) const;
    const Yaml& at(std::string_view key) const;
    /// The members of an optional map under a key.
    std::span<const Yaml> membersOf(std::string_view key) const;
    /// Fails at the first key that is not among the space-separated ones.
    void allowKeys(std::string_view keys) const;

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(place_, message); }

private:
    enum class Kind { Null, Text, List, Map };
    struct Reader;

    Kind kind = Kind::Null;
    Place place_;
    std::string key_;
    std::string text_;
    std::vector<Yaml> children;
};

/// Whether a word is one of a space-separated list.
bool isAmong(std::string_view word, std::string_view words);

} // namespace vx::pack

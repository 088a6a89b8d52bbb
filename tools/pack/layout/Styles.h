#pragma once

#include "layout/Amf.h"
#include "support/Scope.h"

#include <map>

namespace vx::pack {

struct TextStyle {
    /// The node's `defaultTextFormat`.
    Amf format;
    bool multiline = false;
};

/// The named colours and text styles of all style files.
class Styles {
public:
    static constexpr std::string_view TEXT_KEYS =
        "font keepFont size color bold align valign letterSpacing lineHeight shadow multiline";

    explicit Styles(const fs::path& folder);

    std::uint32_t color(const Yaml& source, const Scope& scope) const;
    /// The style that a `text:` child names, with the child's own style keys laid over it.
    TextStyle styleOf(const Yaml& child, const Scope& scope) const;

private:
    using Definitions = std::map<std::string, Yaml>;

    static void define(Definitions& definitions, const std::string& subject, const Yaml& definition);
    TextStyle named(const Yaml& name, const Scope& scope, std::size_t depth) const;
    void apply(TextStyle& style, const Yaml& keys, const Scope& scope) const;

    Definitions colors;
    Definitions texts;
};

} // namespace vx::pack

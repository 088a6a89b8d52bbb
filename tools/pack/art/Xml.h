#pragma once

#include "support/SourceError.h"

#include <map>
#include <vector>

namespace vx::pack {

/// An XML element, or a run of text when it has no name. Comments and namespace prefixes are dropped.
struct Xml {
    static Xml parse(const std::string& source, const std::string& file);

    const std::string* find(std::string_view attribute) const;
    /// The attribute's value; empty when there is none.
    std::string get(std::string_view attribute) const;

    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Xml> children;
    Place place;
};

std::string escapeXml(std::string_view text);

/// `<name a="v" ...>`, with the values escaped.
std::string startTag(const std::string& name, const decltype(Xml::attributes)& attributes);
/// The element with all that it holds, as XML text.
std::string writeXml(const Xml& element);

} // namespace vx::pack

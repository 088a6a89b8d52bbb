#pragma once

#include "support/Yaml.h"

#include <map>

namespace vx::pack {

/// One file of the layouts folder.
struct Symbol {
    std::string domain;
    std::string name;
    /// A template can be used by other symbols, but the client cannot ask for it.
    bool isTemplate = false;
    Yaml source;
};

/// The symbols and templates of all domains.
class SymbolLibrary {
public:
    SymbolLibrary(const fs::path& folder, const Yaml& domains);

    std::vector<const Symbol*> exportedBy(const std::string& domain) const;
    /// What a name means in a file of the given domain: "domain/Symbol", else the domain's own, else a shared template.
    const Symbol* find(const std::string& name, const std::string& domain) const;

private:
    std::map<std::string, Symbol> byPath;
};

} // namespace vx::pack

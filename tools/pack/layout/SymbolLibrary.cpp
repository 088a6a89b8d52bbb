/*
 * Loads the layout sources below a folder and finds them by domain and name. The constructor files
 * each one under "domain/stem", and both lookups work on that map.
 */
#include "layout/SymbolLibrary.h"

#include <algorithm>

namespace vx::pack {

namespace {

const std::string TEMPLATES_FOLDER = "templates";
const std::string STYLES_FOLDER = "styles";

} // namespace

SymbolLibrary::SymbolLibrary(const fs::path& folder, const Yaml& domains) {
    for (Yaml& source : Yaml::loadAll(folder)) {
        const fs::path path = fs::path(source.place().file).lexically_relative(folder);
        // The first folder below the root is the domain, so a source lying directly in the root is
        // refused.
        const std::string domain = *path.begin();
        if (domain == STYLES_FOLDER)
            continue;
        if (domain != TEMPLATES_FOLDER &&
            std::ranges::find(domains.items(), domain, &Yaml::text) == domains.items().end())
            source.fail("package.yaml has no layout domain " + inQuotes(domain));

        // Deeper folders are dropped: shop/icons/buy.yaml becomes "shop/buy", so a stem can occur
        // only once per domain.
        const std::string key = domain + "/" + path.stem().string();
        if (const auto first = byPath.find(key); first != byPath.end())
            throw SourceError::duplicate("the symbol " + inQuotes(key), source.place(), first->second.source.place());
        // A templates folder at any level keeps its symbols from being exported.
        const bool isTemplate = std::find(path.begin(), path.end(), TEMPLATES_FOLDER) != path.end();
        byPath.emplace(key, Symbol{domain, path.stem(), isTemplate, std::move(source)});
    }
}

std::vector<const Symbol*> SymbolLibrary::exportedBy(const std::string& domain) const {
    std::vector<const Symbol*> symbols;
    for (const auto& [key, symbol] : byPath)
        if (symbol.domain == domain && !symbol.isTemplate)
            symbols.push_back(&symbol);
    return symbols;
}

const Symbol* SymbolLibrary::find(const std::string& name, const std::string& domain) const {
    // A full key reaches into other domains; a bare name prefers the user's domain over the shared
    // templates.
    for (const std::string& key : {name, domain + "/" + name, TEMPLATES_FOLDER + "/" + name})
        if (const auto found = byPath.find(key); found != byPath.end())
            return &found->second;
    return nullptr;
}

} // namespace vx::pack

#include "layout/SymbolLibrary.h"

#include <algorithm>

namespace vx::pack {

namespace {

const std::string templatesFolder = "templates";
const std::string stylesFolder = "styles";

} // namespace

SymbolLibrary::SymbolLibrary(const fs::path& folder, const Yaml& domains) {
    for (Yaml& source : Yaml::loadAll(folder)) {
        const fs::path path = fs::path(source.place().file).lexically_relative(folder);
        const std::string domain = *path.begin();
        if (domain == stylesFolder)
            continue;
        if (domain != templatesFolder &&
            std::ranges::find(domains.items(), domain, &Yaml::text) == domains.items().end())
            source.fail("package.yaml has no layout domain " + inQuotes(domain));

        const std::string key = domain + "/" + path.stem().string();
        if (const auto first = symbols_.find(key); first != symbols_.end())
            throw SourceError::duplicate("the symbol " + inQuotes(key), source.place(), first->second.source.place());
        const bool isTemplate = std::find(path.begin(), path.end(), templatesFolder) != path.end();
        symbols_.emplace(key, Symbol{domain, path.stem(), isTemplate, std::move(source)});
    }
}

std::vector<const Symbol*> SymbolLibrary::exportedBy(const std::string& domain) const {
    std::vector<const Symbol*> symbols;
    for (const auto& [key, symbol] : symbols_)
        if (symbol.domain == domain && !symbol.isTemplate)
            symbols.push_back(&symbol);
    return symbols;
}

const Symbol* SymbolLibrary::find(const std::string& name, const std::string& domain) const {
    for (const std::string& key : {name, domain + "/" + name, templatesFolder + "/" + name})
        if (const auto found = symbols_.find(key); found != symbols_.end())
            return &found->second;
    return nullptr;
}

} // namespace vx::pack

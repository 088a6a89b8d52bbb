/*
 * Reads the locale files into one table of texts per language and writes a table out as a
 * properties file. Loading stops at the first entry that has an unusable or repeated key, lacks a
 * language, or differs in its placeholders from the entry's other texts. The tables remember where
 * each text came from, so that later steps can point to it in their errors.
 */
#include "text/Texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace vx::pack {

namespace {

/// The keys that list a language's characters open its file.
const std::array<std::string, 5> LEADING_KEYS = {"_capital", "_small", "_number", "_extrachars", "_currency"};

/// What the key of a text's form for one thing ends in.
const std::string ONE_FORM = ".one";

// The dot is kept for the form keys made here, so a key of the files cannot collide with one such
// as "seats.one". The letter is taken as unsigned char because the character tests are undefined
// for negative values.
bool isUsableKey(const std::string& key) {
    return !key.empty() && std::ranges::none_of(key, [](unsigned char letter) {
        return std::isupper(letter) || std::isspace(letter) || letter == '=' || letter == '.';
    });
}

std::set<std::string> placeholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    // A placeholder runs from a brace to the next closing one, with no space or other opening
    // brace between. Thus "{0} of {a b}" yields only {0}, and "{{1}" yields {1}. Repeats count
    // once.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        if (const std::size_t close = text.find_first_of("{} ", open + 1);
            close != std::string::npos && text[close] == '}')
            placeholders.insert(text.substr(open, close - open + 1));
    if (text.find("???") != std::string::npos)
        placeholders.insert("???");
    return placeholders;
}

void requirePlaceholders(const Yaml& text, const Yaml& model) {
    const auto present = placeholdersOf(text.text());
    for (const std::string& placeholder : placeholdersOf(model.text()))
        if (!present.contains(placeholder))
            text.fail("the " + text.key() + " text lacks " + placeholder + ", which the " + model.key() + " text has");
}

std::string lineOf(const std::string& key, const std::string& value) {
    std::string line = key + "=";
    for (const char letter : trimmed(value))
        line += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    return line + "\n";
}

} // namespace

Texts::Texts(const fs::path& folder, const std::vector<std::string>& languages) : languages(languages) {
    std::string allowed = "all";
    for (const std::string& language : languages) {
        // Creates the table even if no entry follows, so that looking up a known language does not
        // throw.
        tables[language];
        allowed += " " + language;
    }
    for (const Yaml& file : Yaml::loadAll(folder)) {
        for (const Yaml& entry : file.members()) {
            entry.allowKeys(allowed);
            add(entry);
        }
    }
}

void Texts::add(const Yaml& entry) {
    const std::string& key = entry.key();
    if (!isUsableKey(key))
        entry.fail("the client cannot find the key " + inQuotes(key) + ": use lower case, without spaces, = or .");
    // The keys are shared by all files of the folder, so a key repeated in another file fails too.
    if (const auto [first, isNew] = keys.emplace(key, entry.place()); !isNew)
        throw SourceError::duplicate("the key " + inQuotes(key), entry.place(), first->second);

    const Yaml* model = nullptr;
    const auto addForm = [&](const std::string& language, const std::string& formKey, const Yaml& text) {
        // The entry's first text becomes the model. Checking against it in both directions makes
        // the sets of placeholders equal, and so equal among all languages and forms.
        model = model ? model : &text;
        requirePlaceholders(text, *model);
        requirePlaceholders(*model, text);
        tables[language][formKey] = {text.text(), text.place()};
    };
    for (const std::string& language : languages) {
        // A language's own text goes before the one given for all.
        const Yaml* text = entry.find(language) ? entry.find(language) : entry.find("all");
        if (!text || text->isNull())
            entry.fail(inQuotes(key) + " has no " + language + " text");
        if (!text->isMap()) {
            addForm(language, key, *text);
            continue;
        }
        // A count's text in a language that writes one of a thing apart: the client picks the form.
        text->allowKeys("one other");
        addForm(language, key, text->at("other"));
        addForm(language, key + ONE_FORM, text->at("one"));
    }
}

std::string Texts::properties(const std::string& language) const {
    // Works on a copy, as the leading keys are taken out of it and must not be written again. The
    // rest follows in key order.
    Table rest = table(language);
    std::string file;
    for (const std::string& key : LEADING_KEYS)
        if (const auto entry = rest.extract(key))
            file += lineOf(key, entry.mapped().value);
    for (const auto& [key, text] : rest)
        file += lineOf(key, text.value);
    return file;
}

} // namespace vx::pack

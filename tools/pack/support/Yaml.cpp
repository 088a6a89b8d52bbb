/*
 * Copies the tree of yaml-cpp into Yaml values that own their texts and know their file and line.
 * load and parse hand the root to Reader, which recurses through lists and maps and refuses
 * duplicate keys; loadAll does this for many files in parallel. The accessors check the kind of
 * the value and fail at its place, and errors of the parser become SourceErrors as well.
 */
#include "support/Yaml.h"

#include "support/Jobs.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace vx::pack {

struct Yaml::Reader {
    const Place& start;

    Place placeOf(const YAML::Mark& mark) const { return {start.file, start.line + std::max(mark.line, 0)}; }

    Yaml read(const YAML::Node& node) const {
        Yaml value;
        value.place_ = placeOf(node.Mark());
        if (node.IsScalar()) {
            value.kind = Kind::Text;
            value.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind = Kind::List;
            for (const auto& item : node)
                value.children.push_back(read(item));
        } else if (node.IsMap()) {
            // Set before the members are added, because addMember calls find, which fails on a
            // value that is a text or a list.
            value.kind = Kind::Map;
            for (const auto& member : node)
                addMember(value, member.first, member.second);
        }
        return value;
    }

    void addMember(Yaml& map, const YAML::Node& key, const YAML::Node& node) const {
        Yaml member = read(node);
        member.key_ = key.Scalar();
        // Replaces the place of the value by that of its key, since a nested value may start on a
        // later line.
        member.place_ = placeOf(key.Mark());
        if (const Yaml* first = map.find(member.key_))
            throw SourceError::duplicate("the key " + inQuotes(member.key_), member.place_, first->place_);
        map.children.push_back(std::move(member));
    }
};

Yaml Yaml::load(const fs::path& file) {
    return parse(readFile(file), {file.string(), 1});
}

std::vector<Yaml> Yaml::loadAll(const fs::path& folder) {
    const auto files = findFiles(folder, ".yaml");
    // Sized up front, so that the jobs write to separate elements and nothing moves meanwhile. The
    // order follows files, not the timing.
    std::vector<Yaml> documents(files.size());
    Jobs jobs;
    for (std::size_t i = 0; i < files.size(); ++i)
        jobs.add([&, i] { documents[i] = load(files[i]); });
    jobs.run();
    return documents;
}

Yaml Yaml::parse(const std::string& text, const Place& start) {
    const Reader reader{start};
    try {
        return reader.read(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        throw SourceError(reader.placeOf(error.mark), error.msg);
    }
}

const std::string& Yaml::text() const {
    if (kind != Kind::Text)
        fail("expected a single value" + (key_.empty() ? "" : " for " + inQuotes(key_)) +
             " (quote a text that holds a comma, a brace or #)");
    return text_;
}

const std::vector<Yaml>& Yaml::items() const {
    if (!isList())
        fail("expected a list");
    return children;
}

const std::vector<Yaml>& Yaml::members() const {
    // A null counts as a map without members, so find and allowKeys also work on an empty
    // document.
    if (!isMap() && !isNull())
        fail("expected keys with values");
    return children;
}

std::span<const Yaml> Yaml::oneOrMany() const {
    // The single element is this value itself, so the span must not outlive it.
    return isList() ? std::span(children) : std::span(this, 1);
}

const Yaml* Yaml::find(std::string_view key) const {
    const auto found = std::ranges::find(members(), key, &Yaml::key_);
    return found == children.end() ? nullptr : &*found;
}

const Yaml& Yaml::at(std::string_view key) const {
    if (const Yaml* member = find(key))
        return *member;
    fail(inQuotes(std::string(key)) + " is missing");
}

std::span<const Yaml> Yaml::membersOf(std::string_view key) const {
    const Yaml* map = find(key);
    // A missing key and a key without a value both give an empty span.
    return map ? std::span(map->members()) : std::span<const Yaml>();
}

void Yaml::allowKeys(std::string_view keys) const {
    for (const Yaml& member : members())
        if (!isAmong(member.key_, keys))
            member.fail("unknown key " + inQuotes(member.key_) + "; expected one of: " + std::string(keys));
}

bool isAmong(std::string_view word, std::string_view words) {
    // A word with a space could match across two neighbours in the list.
    if (word.empty() || word.find(' ') != std::string_view::npos)
        return false;
    // A hit inside a longer word does not end the search: "id" in "width id" is first found at 1,
    // within "width", and then at 6, where it stands alone.
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' '))
            return true;
    }
    return false;
}

} // namespace vx::pack

/*
 * Turns the words of the command line into one of four jobs: building the package, drawing a
 * contact sheet, listing pictures or outlining the words of an SVG. main hands the words to
 * runCommand, which picks the job by its name and the number of words and returns false when
 * nothing matches. The jobs return no status: they fail by throwing, and main prints the message.
 * The exit code is therefore success only when a job ran to its end.
 */
#include "PackageBuilder.h"
#include "art/ContactSheet.h"
#include "art/Outlines.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace vx::pack;

constexpr std::string_view USAGE = R"(Usage:
  vantorix-pack build SOURCES PACKAGE CACHE         builds the package; VANTORIX_PACK_CACHE overrides CACHE
  vantorix-pack preview SOURCES SHEET.png [NAME...]  draws pictures on a contact sheet; names may hold * and ?
  vantorix-pack list SOURCES [NAME...]               lists pictures with their sizes and sources
  vantorix-pack outline SVG LANGUAGE OUT.svg         writes the SVG as it shows in the language, its words as outlines
)";

void build(const fs::path& sources, const fs::path& package, const fs::path& defaultCache) {
    // A variable that is set but empty counts as unset.
    const char* sharedCache = std::getenv("VANTORIX_PACK_CACHE");
    Cache cache(sharedCache && *sharedCache ? sharedCache : defaultCache);
    const int changed = PackageBuilder(sources, package, cache).build();
    // The cache gains entries only when something is made, so a run that made nothing skips the
    // scan of the folder.
    if (cache.madeCount() > 0)
        cache.prune();
    if (changed > 0 || cache.madeCount() > 0)
        std::cout << "Package: " << cache.madeCount() << " made, " << changed << " files changed\n";
}

void preview(const fs::path& sources, const fs::path& sheet, const std::vector<std::string>& patterns) {
    const ArtLibrary art(sources / "art");
    writeFile(sheet, renderContactSheet(art, matchPictures(art, patterns)));
}

void list(const fs::path& sources, const std::vector<std::string>& patterns) {
    const ArtLibrary art(sources / "art");
    for (const Picture* picture : matchPictures(art, patterns)) {
        std::cout << picture->name() << "  " << picture->width << "x" << picture->height;
        if (const auto& slice = picture->slice)
            std::cout << "  slice " << slice->top << " " << slice->right << " " << slice->bottom << " " << slice->left;
        std::cout << "  " << picture->place().text() << "\n";
    }
}

void outline(const fs::path& source, const std::string& language, const fs::path& target) {
    writeFile(target, outlineWords(Xml::parse(readFile(source), source.string()), language));
}

bool runCommand(const std::vector<std::string>& words) {
    // The size is tested first, which keeps words[0] and the iterator offsets in range even for an
    // empty command line. build and outline need an exact count, while preview and list take any
    // further words as patterns, possibly none.
    if (words.size() == 4 && words[0] == "build")
        build(words[1], words[2], words[3]);
    else if (words.size() >= 3 && words[0] == "preview")
        preview(words[1], words[2], {words.begin() + 3, words.end()});
    else if (words.size() >= 2 && words[0] == "list")
        list(words[1], {words.begin() + 2, words.end()});
    else if (words.size() == 4 && words[0] == "outline")
        outline(words[1], words[2], words[3]);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (runCommand({argv + 1, argv + argc}))
            return EXIT_SUCCESS;
        std::cerr << USAGE;
    } catch (const SourceError& error) {
        std::cerr << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "vantorix-pack: error: " << error.what() << "\n";
    }
    return EXIT_FAILURE;
}

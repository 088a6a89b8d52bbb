/*
 * Turns the source folder into the package in two stages. The add methods read sources, register
 * outputs and queue slow recipes in a shared job list; once that list has run, the atlases are
 * assembled and the output is written. Pictures reach an atlas either by their own attribute or
 * through the atlas table handed to the layout compiler. Most outputs are registered as functions
 * or finished bytes, so an error while collecting stops the run before the package folder changes.
 */
#include "PackageBuilder.h"

#include "art/Atlas.h"
#include "art/Rendering.h"
#include "layout/LayoutCompiler.h"
#include "sound/Sounds.h"

namespace vx::pack {

namespace {

const std::string PICTURES_FOLDER = "assets/x2/";

} // namespace

// The members are built in the order of their declaration: the description needs sources, and the
// atlases need the description.
PackageBuilder::PackageBuilder(fs::path sourceFolder, fs::path packageFolder, Cache& cache)
    : sources(std::move(sourceFolder)),
      cache(cache),
      description(Yaml::load(sources / "package.yaml")),
      art(sources / "art"),
      atlases(description.at("atlases")),
      output(std::move(packageFolder)) {
    description.allowKeys("domains atlases languages");
}

int PackageBuilder::build() {
    addDataFiles();
    addLanguages();
    addSounds();
    // The layout compiler is given the art and the atlases, and addPictures walks both, so layouts
    // have to come first.
    addLayouts();
    addPictures();
    // Has to follow the methods that queue work and precede addAtlases, which fetches the bitmaps
    // prepared here.
    preparation.run();
    addAtlases();
    return output.write();
}

void PackageBuilder::addDataFiles() {
    const fs::path folder = sources / "config";
    for (const fs::path& file : findFiles(folder))
        output.add(file.lexically_relative(folder), {file, 1}, readFile(file));
}

void PackageBuilder::addLanguages() {
    const auto languages = description.membersOf("languages");
    // Without languages, neither the locale folder nor the font description is read.
    if (languages.empty())
        return;
    std::vector<std::string> codes;
    for (const Yaml& language : languages)
        codes.push_back(language.key());
    const Texts texts(sources / "locale", codes);
    const Yaml fontDescription = Yaml::load(sources / "fonts/fonts.yaml");

    for (const Yaml& language : languages) {
        const std::string& folder = language.text();
        output.add("locale/" + folder + "/lang.properties", language.place(), texts.properties(language.key()));
        // The jobs and the output function keep references to this font package until write. A
        // deque leaves its elements in place as it grows; a vector would move them.
        const FontPackage& fonts =
            fontPackages.emplace_back(fontDescription, language.key(), texts.table(language.key()));
        for (const Recipe* face : fonts.recipes())
            preparation.add([this, face] { cache.prepare(*face); });
        output.add("assets/fonts/" + folder + ".fonts", language.place(), [this, &fonts] { return fonts.file(cache); });
    }
}

void PackageBuilder::addSounds() {
    for (const Sound& sound : readSounds(sources / "sounds"))
        addMade("assets/audio/" + sound.name + ".mp3", sound.place, sound.recipe);
}

void PackageBuilder::addLayouts() {
    const Yaml& domains = description.at("domains");
    LayoutCompiler compiler(sources / "layouts", domains, art, atlases);
    for (const Yaml& domain : domains.items())
        output.add("assets/" + domain.text() + ".layout", domain.place(), compiler.compile(domain.text()));
}

void PackageBuilder::addPictures() {
    for (const auto& [name, picture] : art.pictures())
        for (const std::string& atlas : picture.atlases)
            atlases.add(atlas, picture, picture.place());
    // Gives each picture of an atlas an empty slot now. The composition jobs then fill existing
    // slots and never insert, so they can share the map without a lock.
    for (const auto& [name, atlas] : atlases.atlases())
        for (const std::string& picture : atlas.pictures)
            bitmaps[picture];

    // Pictures that nothing uses yet are composed too, so that a broken reference shows where it is made.
    std::map<std::string, std::optional<Recipe>> looseFiles;
    Jobs composition;
    for (const auto& entry : art.pictures()) {
        const Picture& picture = entry.second;
        const auto bitmap = bitmaps.find(picture.name());
        // The slot is made while the job is being added, on this thread, and map elements do not
        // move when later ones are inserted. A picture with a loose path that is also in an atlas
        // gets two jobs, one for each form.
        if (!picture.loosePath.empty())
            composition.add([&, slot = &looseFiles[picture.name()]] { *slot = looseFileRecipe(art, picture); });
        // The iterator is copied because it ends with this round of the loop, before the job runs.
        if (bitmap != bitmaps.end())
            composition.add([&, bitmap] { bitmap->second = bitmapRecipe(art, picture); });
        else if (picture.loosePath.empty())
            composition.add([&] { bitmapRecipe(art, picture); });
    }
    composition.run();

    // Each slot is full by now: atlas names come from Picture objects, and composition has run for
    // the whole library.
    for (const auto& bitmap : bitmaps)
        preparation.add([&] { cache.prepare(*bitmap.second); });
    for (const auto& [name, recipe] : looseFiles) {
        const Picture& picture = *art.findPicture(name);
        addMade(PICTURES_FOLDER + picture.loosePath, picture.place(), *recipe);
    }
}

void PackageBuilder::addAtlases() {
    std::map<std::string, AtlasFiles> files;
    Jobs assembly;
    for (const auto& atlas : atlases.atlases()) {
        // The slot is again made before the jobs start. The pictures are passed as pointers into
        // bitmaps, which no longer changes at this point.
        assembly.add([&, slot = &files[atlas.first]] {
            std::map<std::string, const Recipe*> pictures;
            for (const std::string& name : atlas.second.pictures)
                pictures[name] = &*bitmaps.at(name);
            *slot = buildAtlas(atlas.first, atlas.second.declared, pictures, cache);
        });
    }
    assembly.run();
    for (const auto& [name, atlas] : atlases.atlases()) {
        output.add(PICTURES_FOLDER + name + ".xml", atlas.declared, std::move(files[name].xml));
        output.add(PICTURES_FOLDER + name + ".png", atlas.declared, std::move(files[name].png));
        // Small atlases have no halved copy, and so no file for one.
        if (!files[name].halvedPng.empty())
            output.add(PICTURES_FOLDER + halvedPictureFile(name), atlas.declared, std::move(files[name].halvedPng));
    }
}

// The recipe is copied into both functions, since they run after the caller's own copy may be
// gone. The first fills the cache during preparation, the second reads from it when the package is
// written.
void PackageBuilder::addMade(const std::string& path, const Place& source, const Recipe& recipe) {
    preparation.add([this, recipe] { cache.prepare(recipe); });
    output.add(path, source, [this, recipe] { return cache.fetch(recipe); });
}

} // namespace vx::pack

#include "PackageBuilder.h"

#include "art/Atlas.h"
#include "art/Rendering.h"
#include "layout/LayoutCompiler.h"
#include "sound/Sounds.h"

namespace vx::pack {

namespace {

const std::string picturesFolder = "assets/x2/";

} // namespace

PackageBuilder::PackageBuilder(fs::path sources, fs::path output, Cache& cache)
    : sources_(std::move(sources)),
      cache_(cache),
      description_(Yaml::load(sources_ / "package.yaml")),
      art_(sources_ / "art"),
      atlases_(description_.at("atlases")),
      output_(std::move(output)) {
    description_.allowKeys("domains atlases languages");
}

int PackageBuilder::build() {
    addDataFiles();
    addLanguages();
    addSounds();
    addLayouts();
    addPictures();
    preparation_.run();
    addAtlases();
    return output_.write();
}

void PackageBuilder::addDataFiles() {
    const fs::path folder = sources_ / "config";
    for (const fs::path& file : findFiles(folder))
        output_.add(file.lexically_relative(folder), {file, 1}, readFile(file));
}

void PackageBuilder::addLanguages() {
    const auto languages = description_.membersOf("languages");
    if (languages.empty())
        return;
    std::vector<std::string> codes;
    for (const Yaml& language : languages)
        codes.push_back(language.key());
    const Texts texts(sources_ / "locale", codes);
    const Yaml fontDescription = Yaml::load(sources_ / "fonts/fonts.yaml");

    for (const Yaml& language : languages) {
        const std::string& folder = language.text();
        output_.add("locale/" + folder + "/lang.properties", language.place(), texts.properties(language.key()));
        const FontPackage& fonts = fonts_.emplace_back(fontDescription, language.key(), texts.table(language.key()));
        for (const Recipe* face : fonts.recipes())
            preparation_.add([this, face] { cache_.prepare(*face); });
        output_.add("assets/fonts/" + folder + ".fonts", language.place(),
                    [this, &fonts] { return fonts.file(cache_); });
    }
}

void PackageBuilder::addSounds() {
    for (const Sound& sound : readSounds(sources_ / "sounds"))
        addMade("assets/audio/" + sound.name + ".mp3", sound.place, sound.recipe);
}

void PackageBuilder::addLayouts() {
    const Yaml& domains = description_.at("domains");
    LayoutCompiler compiler(sources_ / "layouts", domains, art_, atlases_);
    for (const Yaml& domain : domains.items())
        output_.add("assets/" + domain.text() + ".layout", domain.place(), compiler.compile(domain.text()));
}

void PackageBuilder::addPictures() {
    for (const auto& [name, picture] : art_.pictures())
        for (const std::string& atlas : picture.atlases)
            atlases_.add(atlas, picture, picture.place());
    for (const auto& [name, atlas] : atlases_.atlases())
        for (const std::string& picture : atlas.pictures)
            bitmaps_[picture];

    // Pictures that nothing uses yet are composed too, so that a broken reference shows where it is made.
    std::map<std::string, std::optional<Recipe>> looseFiles;
    Jobs composition;
    for (const auto& entry : art_.pictures()) {
        const Picture& picture = entry.second;
        const auto bitmap = bitmaps_.find(picture.name());
        if (!picture.loosePath.empty())
            composition.add([&, slot = &looseFiles[picture.name()]] { *slot = looseFileRecipe(art_, picture); });
        if (bitmap != bitmaps_.end())
            composition.add([&, bitmap] { bitmap->second = bitmapRecipe(art_, picture); });
        else if (picture.loosePath.empty())
            composition.add([&] { bitmapRecipe(art_, picture); });
    }
    composition.run();

    for (const auto& bitmap : bitmaps_)
        preparation_.add([&] { cache_.prepare(*bitmap.second); });
    for (const auto& [name, recipe] : looseFiles) {
        const Picture& picture = *art_.findPicture(name);
        addMade(picturesFolder + picture.loosePath, picture.place(), *recipe);
    }
}

void PackageBuilder::addAtlases() {
    std::map<std::string, AtlasFiles> files;
    Jobs assembly;
    for (const auto& atlas : atlases_.atlases()) {
        assembly.add([&, slot = &files[atlas.first]] {
            std::map<std::string, const Recipe*> pictures;
            for (const std::string& name : atlas.second.pictures)
                pictures[name] = &*bitmaps_.at(name);
            *slot = buildAtlas(atlas.first, atlas.second.declared, pictures, cache_);
        });
    }
    assembly.run();
    for (const auto& [name, atlas] : atlases_.atlases()) {
        output_.add(picturesFolder + name + ".xml", atlas.declared, std::move(files[name].xml));
        output_.add(picturesFolder + name + ".png", atlas.declared, std::move(files[name].png));
    }
}

void PackageBuilder::addMade(const std::string& path, const Place& source, const Recipe& recipe) {
    preparation_.add([this, recipe] { cache_.prepare(recipe); });
    output_.add(path, source, [this, recipe] { return cache_.fetch(recipe); });
}

} // namespace vx::pack

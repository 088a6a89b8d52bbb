/*
 * Fetches queued files as one batch and sorts them by extension into textures, sounds, atlases and
 * documents. loadQueue moves the queue into a shared Batch and requests its files; receive counts
 * the replies, failed ones included, and the last one starts unpack. Nothing of a batch can be
 * looked up before that, because an atlas needs its description and pictures together. The pending
 * replies keep the batch alive, while its own request callback refers to it only weakly.
 */
#include "engine/display/AssetManager.h"

#include "engine/base/Guard.h"

#include <QXmlStreamReader>

namespace vx {

namespace {

// The query goes first, since it may hold slashes itself: "art/ui.png?from=a/b" gives "ui.png".
QString fileNameOf(const QString& url) {
    return url.section('?', 0, 0).section('/', -1);
}

QString extensionOf(const QString& url) {
    return fileNameOf(url).section('.', -1).toLower();
}

bool isAtlasDescription(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    return reader.readNextStartElement() && reader.name() == u"TextureAtlas";
}

QByteArray wellFormed(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    // The reader reports damage only once it gets there, so the document is read to its end.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw Error("the document is damaged: " + reader.errorString());
    return xml;
}

std::optional<QByteArray> lookUp(const QHash<QString, QByteArray>& files, const QString& name) {
    // Tells a file that is present but empty from one that is absent.
    return files.contains(name) ? std::optional(files.value(name)) : std::nullopt;
}

/// The address of a file in the same folder as another's, with the same query.
QString besides(const QString& url, const QString& fileName) {
    // For "art/ui.xml?v=2" and "ui-half.png" this gives "art/ui-half.png?v=2".
    const QString path = url.section('?', 0, 0);
    return path.left(path.lastIndexOf('/') + 1) + fileName + url.mid(path.size());
}

} // namespace

/// The files of one call of `loadQueue`.
struct AssetManager::Batch {
    std::vector<File> files;
    Callback<double> onProgress;
    std::size_t arrived = 0;
    /// Fetches the file of that index.
    Callback<std::size_t> request{};
};

AssetManager::AssetManager(Fetch fetch, double scale) : fetch(std::move(fetch)), scale(scale) {}

void AssetManager::enqueue(const QString& url, const QString& name) {
    queue.push_back({url, name.isEmpty() ? fileNameOf(url).section('.', 0, -2) : name});
}

void AssetManager::loadQueue(Lifetime& lifetime, std::function<void(double)> onProgress) {
    // Taking the queue leaves it empty, so files enqueued from now on belong to the next call.
    const auto batch = std::make_shared<Batch>(Batch{std::exchange(queue, {}), {lifetime, std::move(onProgress)}});
    if (batch->files.empty())
        return batch->onProgress.callOnce(1);

    // A reply may come at once, and its report may destroy this manager. It may also add a file to the batch.
    batch->request = Callback<std::size_t>(loading, [this, weak = std::weak_ptr(batch)](std::size_t index) {
        // The batch owns this callback, so a strong pointer here would keep the batch alive for
        // good. The caller of the request holds the batch meanwhile.
        const auto batch = weak.lock();
        // A copy, because a reply that comes at once may add to the files and move the entry that
        // a reference would point to.
        const QString url = batch->files[index].url;
        fetch(url, loading,
              [this, batch, index](std::optional<QByteArray> bytes) { receive(*batch, index, std::move(bytes)); });
    });
    // Counted before the loop: a halved picture added meanwhile is requested by receive and must
    // not be requested twice.
    const std::size_t queued = batch->files.size();
    for (std::size_t index = 0; index < queued; ++index)
        batch->request(index);
}

void AssetManager::receive(Batch& batch, std::size_t index, std::optional<QByteArray> bytes) {
    batch.files[index].bytes = std::move(bytes);
    // The fractions still rise: one more file has arrived as one more is added.
    const std::optional<std::size_t> halved = addHalvedPicture(batch.files, index);
    // With ui.xml and ui.png queued, the description arrives first and adds a third file, so the
    // reports are 1/3, 2/3 and 1. No member of the manager is used after the report, which may
    // have destroyed it.
    if (++batch.arrived < batch.files.size()) {
        batch.onProgress(static_cast<double>(batch.arrived) / static_cast<double>(batch.files.size()));
        if (halved)
            batch.request(*halved);
        return;
    }
    // Unpacking comes before the final report, whose listener may look everything up.
    unpack(batch.files);
    batch.onProgress.callOnce(1);
}

std::optional<std::size_t> AssetManager::addHalvedPicture(std::vector<File>& files, std::size_t index) {
    const File& file = files[index];
    // The full picture only has to be in the batch; it need not have arrived yet.
    if (!file.bytes || extensionOf(file.url) != "xml" || !companion(file, "png", files))
        return std::nullopt;
    const QString halved = TextureAtlas::halvedPictureOf(*file.bytes);
    if (halved.isEmpty())
        return std::nullopt;
    files.push_back({besides(file.url, halved), file.name, std::nullopt, true});
    // An index, as adding the file may have moved the others and made references to them invalid.
    return files.size() - 1;
}

const AssetManager::File* AssetManager::companion(const File& file, const QString& extension,
                                                  const std::vector<File>& files) {
    const auto found = std::ranges::find_if(files, [&](const File& other) {
        // A halved picture has the same name and usually the same extension as the full one, so it
        // must be left out here.
        return other.name == file.name && extensionOf(other.url) == extension && !other.isHalved;
    });
    return found == files.end() ? nullptr : &*found;
}

void AssetManager::unpack(const std::vector<File>& files) {
    for (const File& file : files) {
        try {
            // Each file fails on its own, so that one damaged file does not keep the rest from
            // being unpacked.
            unpack(file, files);
        } catch (const Error& error) {
            failed(file.url, error.what());
        }
    }
}

void AssetManager::unpack(const File& file, const std::vector<File>& files) {
    if (!file.bytes)
        throw Error("the file could not be loaded");
    // A halved picture goes with its description.
    if (file.isHalved)
        return;

    const QString extension = extensionOf(file.url);
    if (extension == "png") {
        // A picture with a description of the same name becomes no loose texture; the branch for
        // the description uses it.
        if (!companion(file, "xml", files))
            textures.insert(file.name, Texture::fromPng(*file.bytes, scale));
    } else if (extension == "mp3") {
        sounds.insert(file.name, *file.bytes);
    } else if (extension != "xml") {
        throw Error("the file is of no known kind");
    } else if (const File* picture = companion(file, "png", files); picture && picture->bytes) {
        // A halved picture that did not arrive is passed on as empty bytes, and the atlas is still
        // made.
        const auto halved = std::ranges::find_if(
            files, [&](const File& other) { return other.isHalved && other.name == file.name && other.bytes; });
        atlases.insert(file.name, TextureAtlas::parse(*file.bytes, *picture->bytes, scale,
                                                      halved == files.end() ? QByteArray() : *halved->bytes));
    } else if (isAtlasDescription(*file.bytes)) {
        throw Error("the atlas has no picture");
    } else {
        documents.insert(file.name, wellFormed(*file.bytes));
    }
}

TexturePtr AssetManager::getTexture(const QString& name) const {
    if (auto loose = textures.value(name))
        return loose;
    // The map is sorted, so when several atlases hold the name, the one whose own name sorts first
    // wins.
    for (const TextureAtlasPtr& atlas : atlases) {
        if (auto texture = atlas->getTexture(name))
            return texture;
    }
    return nullptr;
}

std::optional<QByteArray> AssetManager::getSound(const QString& name) const {
    return lookUp(sounds, name);
}

std::optional<QByteArray> AssetManager::getXml(const QString& name) const {
    return lookUp(documents, name);
}

} // namespace vx

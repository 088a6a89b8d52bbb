#pragma once

#include "engine/base/Signal.h"
#include "engine/display/TextureAtlas.h"

#include <QMap>

#include <optional>

namespace vx {

/// Loads a queue of files and keeps them by name: atlases, loose textures, sounds and XML documents. The kind follows
/// from the file's extension, and an atlas description joins the picture of the same name, and the copy of that
/// picture at half its size that the description may name, which is then loaded too.
class AssetManager {
public:
    /// Gets the file's bytes, or nothing when it could not be had.
    using Reply = std::function<void(std::optional<QByteArray>)>;
    /// Fetches one file and replies once, at once or later, unless the lifetime has ended by then.
    using Fetch = std::function<void(const QString& url, Lifetime& lifetime, Reply reply)>;

    explicit AssetManager(Fetch fetch, double scale = ART_SCALE);

    /// A file could not be fetched or used: its address and the reason. Its name then gives nothing, but for a halved
    /// picture, without which its atlas halves the full one; loading goes on.
    Signal<QString, QString> failed;

    /// The name defaults to the file's name without folder, extension and query.
    void enqueue(const QString& url, const QString& name = {});
    /// Loads what is queued. The fractions rise to exactly 1, which comes once, when everything can be looked up.
    /// Ending the lifetime silences the reports; destroying the manager stops the loading.
    void loadQueue(Lifetime& lifetime, std::function<void(double)> onProgress);

    // Null or nothing for a name that the set does not hold.
    TextureAtlasPtr getTextureAtlas(const QString& name) const { return atlases.value(name); }
    /// A loose texture, or else a texture of any atlas.
    TexturePtr getTexture(const QString& name) const;
    /// The bytes of a sound file.
    std::optional<QByteArray> getSound(const QString& name) const;
    /// The bytes of a well-formed XML document that is no atlas description.
    std::optional<QByteArray> getXml(const QString& name) const;

private:
    struct File {
        QString url;
        QString name;
        std::optional<QByteArray> bytes{};
        /// The picture at half its size that an atlas's description names. It is loaded once the description is in.
        bool isHalved = false;
    };
    struct Batch;

    void receive(Batch& batch, std::size_t index, std::optional<QByteArray> bytes);
    static std::optional<std::size_t> addHalvedPicture(std::vector<File>& files, std::size_t index);
    static const File* companion(const File& file, const QString& extension, const std::vector<File>& files);
    void unpack(const std::vector<File>& files);
    void unpack(const File& file, const std::vector<File>& files);

    Fetch fetch;
    double scale;
    std::vector<File> queue;
    QMap<QString, TextureAtlasPtr> atlases;
    QHash<QString, TexturePtr> textures;
    QHash<QString, QByteArray> sounds;
    QHash<QString, QByteArray> documents;
    Lifetime loading;
};

} // namespace vx

#pragma once

#include "engine/display/Texture.h"
#include "engine/net/DataLoaderResponse.h"
#include "engine/net/LoaderOptions.h"

#include <map>
#include <memory>

namespace vx {

/// Loads files of the Package and HTTP resources. A failure is never thrown: it arrives as a response with an error.
/// Nothing is retried, and nothing that is loaded is ever run.
///
///     DataLoader::load(LoaderOptions::endpoint(url, request), lifetime(), [this](const DataLoaderResponse& response) {
///         if (!response.failed())
///             show(response.content());
///     });
class DataLoader {
public:
    using OnCompleted = std::function<void(const DataLoaderResponse&)>;
    /// Told the fraction loaded, for images from the network only.
    using OnProgress = std::function<void(double)>;

    /// Answers as a later event, except that an empty address and an image loaded before are answered at once. Loads of
    /// one image or movie share a request. When the lifetime ends the request goes on, and its answer reaches nobody.
    ///
    /// With the debug switch off, a callback that throws is called once more, with an error. With it on, the failure
    /// goes on to the event loop, and a load whose callback threw stays registered.
    static void load(const LoaderOptions& options, Lifetime& lifetime, OnCompleted onCompleted = {},
                     OnProgress onProgress = {});

    /// The image loaded before under that full address, or a null image.
    static QImage getBitmapByUrl(const QString& url, bool keepTheKey = true);
    /// A texture made once from that image and then kept; null when no image was loaded under that full address.
    static TexturePtr getTextureByUrl(const QString& url);

    /// Abandons the image or movie that is being loaded under that full address.
    static void unloadAndStop(const QString& fullRequestUrl);

private:
    struct Load {
        explicit Load(LoaderOptions options) : options(std::move(options)) {}

        LoaderOptions options;
        std::vector<Callback<const DataLoaderResponse&>> onCompleted;
        std::vector<Callback<double>> onProgress;
        /// Set once the data has arrived, while the callbacks run.
        std::optional<DataLoaderResponse> answer;
        Lifetime request;
    };
    using Loads = std::vector<std::shared_ptr<Load>>;
    enum class Stage { Loading, Answered };

    std::optional<DataLoaderResponse> immediateAnswer(const LoaderOptions& options) const;
    /// The image or movie load of that full address and kind that is at that stage, or null.
    std::shared_ptr<Load> findSharedLoad(const LoaderOptions& options, Stage stage) const;
    Load& joinOrStart(const LoaderOptions& options);
    void start(Load& load);
    void reportProgress(Load& load, double fraction);
    void finish(Load& load, const HttpReply& reply);

    Loads loads;
    std::map<QString, QImage> images;
    std::map<QString, TexturePtr> textures;
};

} // namespace vx

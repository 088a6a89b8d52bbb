#pragma once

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
    /// With the debug switch off, a callback that throws is called once more, with an error.
    static void load(const LoaderOptions& options, Lifetime& lifetime, OnCompleted onCompleted = {},
                     OnProgress onProgress = {});

    /// The image loaded before under that full address, or a null image.
    static QImage getBitmapByUrl(const QString& url, bool keepTheKey = true);

    /// Abandons the image or movie that is being loaded under that full address.
    static void unloadAndStop(const QString& fullRequestUrl);

private:
    struct Load {
        explicit Load(LoaderOptions options) : options(std::move(options)) {}

        LoaderOptions options;
        std::vector<Callback<const DataLoaderResponse&>> onCompleted;
        std::vector<Callback<double>> onProgress;
        Lifetime request;
    };
    using Loads = std::vector<std::shared_ptr<Load>>;

    std::optional<DataLoaderResponse> immediateAnswer(const LoaderOptions& options) const;
    Loads::iterator findSharedLoad(const QString& fullRequestUrl);
    Load& joinOrStart(const LoaderOptions& options);
    void start(Load& load);
    void finish(const Load& load, const HttpReply& reply);

    Loads loads;
    std::map<QString, QImage> images;
};

} // namespace vx

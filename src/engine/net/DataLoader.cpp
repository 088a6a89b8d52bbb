#include "engine/net/DataLoader.h"

#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/base/Secrets.h"
#include "engine/net/Package.h"

#include <algorithm>
#include <array>

namespace vx {
namespace {

using Listeners = std::vector<Callback<const DataLoaderResponse&>>;

constexpr qsizetype MAX_ERROR_LENGTH = 1000;
// More of a failed reply is searched for secrets than is kept, so that none is cut in two and thereby missed.
constexpr qsizetype MAX_EXAMINED_BODY_SIZE = 8 * MAX_ERROR_LENGTH;
const QString COMPLETION_NOTE = QStringLiteral("----- DataLoader::onLoaded ERROR ");
const QString PROGRESS_NOTE = QStringLiteral("----- DataLoader::onProgress ERROR ");

QString nameOf(ResponseType type) {
    constexpr std::array NAMES{"text", "json", "xml", "binary", "movie", "image"};
    return NAMES.at(static_cast<size_t>(type));
}

bool isShared(ResponseType type) {
    return type == ResponseType::Movie || type == ResponseType::Image;
}

QByteArray withoutByteOrderMark(const QByteArray& text) {
    const QByteArrayView mark = "\xEF\xBB\xBF";
    return text.startsWith(mark) ? text.sliced(mark.size()) : text;
}

/// Binary answers are the atlases, sounds and layouts that asset sets keep as long as they live. What is read as text
/// is a configuration or language file.
HttpReply readFromPackage(const LoaderOptions& options) {
    try {
        const Package& package = Package::Obj();
        const QString& address = options.url();
        switch (options.responseType()) {
        case ResponseType::Binary:
            return {{}, package.map(address)};
        case ResponseType::Text:
        case ResponseType::Json:
        case ResponseType::Xml:
            return {{}, package.read(address, Package::CONFIGURATION_SIZE_LIMIT)};
        case ResponseType::Movie:
        case ResponseType::Image:
            return {{}, package.read(address)};
        }
        return {};
    } catch (const Error& error) {
        return {error.what(), {}};
    }
}

DataLoaderResponse failure(const LoaderOptions& options, const QString& cause, const QString& note = {}) {
    const QString error = Secrets::redact(note + cause).left(MAX_ERROR_LENGTH);
    if (Debug::DEBUG()) {
        Debug::log("----- DataLoader::onErrorHandler " + error);
        Debug::log(options.loggedUrl());
    }
    return {.fullRequestUrl = options.fullRequestUrl(),
            .error = error,
            .cause = Secrets::redact(cause).left(MAX_ERROR_LENGTH)};
}

DataLoaderResponse decode(const LoaderOptions& options, const QByteArray& body) {
    DataLoaderResponse response{options.fullRequestUrl()};
    switch (options.responseType()) {
    case ResponseType::Text:
        response.text = QString::fromUtf8(withoutByteOrderMark(body));
        break;
    case ResponseType::Json:
        response.json = Json::read(withoutByteOrderMark(body));
        break;
    case ResponseType::Xml:
        response.xml = XmlElement::parse(body);
        break;
    case ResponseType::Binary:
    case ResponseType::Movie:
        response.bytes = body;
        break;
    case ResponseType::Image:
        if (!response.image.loadFromData(body))
            throw Error("not a readable picture");
        break;
    }
    return response;
}

DataLoaderResponse responseTo(const LoaderOptions& options, const HttpReply& reply) {
    if (!reply.error.isEmpty())
        return failure(options,
                       (reply.error + u' ' + QString::fromUtf8(reply.body.left(MAX_EXAMINED_BODY_SIZE))).trimmed());
    try {
        return decode(options, reply.body);
    } catch (const Error& error) {
        return failure(options, error.what(), COMPLETION_NOTE);
    }
}

/// Runs the work. With the debug switch on a failure goes on to the event loop; with it off it is reported, and then
/// handed to `onFailure`.
void catchUnlessDebugging(const std::function<void()>& work, const std::function<void(const QString&)>& onFailure) {
    try {
        work();
    } catch (const std::exception& error) {
        if (Debug::DEBUG())
            throw;
        reportFailure(error.what());
        onFailure(QString::fromUtf8(error.what()));
    }
}

/// Calls every listener in turn. When one fails and a note is given, every listener hears of it once more; a failure
/// while they do is dropped.
void deliver(const LoaderOptions& options, const DataLoaderResponse& response, const Listeners& listeners,
             const std::optional<QString>& failureNote) {
    catchUnlessDebugging(
        [&] {
            for (const auto& listener : listeners)
                listener(response);
        },
        [&](const QString& error) {
            if (failureNote)
                deliver(options, failure(options, error, *failureNote), listeners, std::nullopt);
        });
}

} // namespace

void DataLoader::load(const LoaderOptions& options, Lifetime& lifetime, OnCompleted onCompleted,
                      OnProgress onProgress) {
    auto& loader = Runtime::get<DataLoader>();
    const Callback<const DataLoaderResponse&> listener(lifetime, std::move(onCompleted));
    if (const auto answer = loader.immediateAnswer(options)) {
        // Even a listener that throws at an error hears of its own failure, as a failure to start the load.
        deliver(options, *answer, {listener},
                "----- DataLoader::load failed for url = " + options.loggedUrl() + "; error = ");
        return;
    }
    Load& load = loader.joinOrStart(options);
    load.onCompleted.push_back(listener);
    if (isShared(options.responseType()))
        load.onProgress.emplace_back(lifetime, std::move(onProgress));
}

QImage DataLoader::getBitmapByUrl(const QString& url, bool keepTheKey) {
    auto& images = Runtime::get<DataLoader>().images;
    const auto found = images.find(url);
    if (found == images.end())
        return {};
    return keepTheKey ? found->second : images.extract(found).mapped();
}

TexturePtr DataLoader::getTextureByUrl(const QString& url) {
    auto& loader = Runtime::get<DataLoader>();
    if (const auto made = loader.textures.find(url); made != loader.textures.end())
        return made->second;
    const auto image = loader.images.find(url);
    if (image == loader.images.end()) {
        if (Debug::DEBUG())
            Debug::log("DataLoader::getTextureByUrl found no picture loaded from " + url);
        return nullptr;
    }
    return loader.textures[url] = Texture::fromImage(image->second);
}

void DataLoader::unloadAndStop(const QString& fullRequestUrl) {
    std::erase_if(Runtime::get<DataLoader>().loads, [&](const auto& load) {
        return isShared(load->options.responseType()) && load->options.fullRequestUrl() == fullRequestUrl;
    });
}

std::optional<DataLoaderResponse> DataLoader::immediateAnswer(const LoaderOptions& options) const {
    const QString url = options.fullRequestUrl();
    if (options.url().isEmpty())
        return DataLoaderResponse{url, "url is empty or null", "url is empty or null"};
    if (options.responseType() == ResponseType::Image && images.contains(url))
        return DataLoaderResponse{.fullRequestUrl = url, .image = images.at(url)};
    // A callback of a movie may ask for the same movie while the others are still being called.
    if (const auto answered = findSharedLoad(options, Stage::Answered))
        return answered->answer;
    return std::nullopt;
}

std::shared_ptr<DataLoader::Load> DataLoader::findSharedLoad(const LoaderOptions& options, Stage stage) const {
    const auto found = std::ranges::find_if(loads, [&](const auto& load) {
        const bool isAtStage = stage == Stage::Loading ? !load->answer : load->answer && !load->answer->failed();
        return isShared(options.responseType()) && load->options.responseType() == options.responseType() &&
               load->options.fullRequestUrl() == options.fullRequestUrl() && isAtStage;
    });
    return found == loads.end() ? nullptr : *found;
}

DataLoader::Load& DataLoader::joinOrStart(const LoaderOptions& options) {
    if (const auto running = findSharedLoad(options, Stage::Loading))
        return *running;
    Load& load = *loads.emplace_back(std::make_shared<Load>(options));
    start(load);
    return load;
}

void DataLoader::start(Load& load) {
    const LoaderOptions& options = load.options;
    if (Debug::DEBUG())
        Debug::log("DataLoader::load " + nameOf(options.responseType()) + " from " + options.loggedUrl());

    auto* transport = Runtime::find<HttpTransport>();
    if (!transport || !options.isRemote() || options.responseType() == ResponseType::Movie) {
        // The package refuses a remote address, so that is also where a request without a network fails.
        Clock::Obj().after(load.request, 0ms, [this, &load] { finish(load, readFromPackage(load.options)); });
        return;
    }
    transport->send(options.urlRequest(),
                    {load.request, [this, &load](const HttpReply& reply) { finish(load, reply); }},
                    {load.request, [this, &load](qint64 received, qint64 total) {
                         reportProgress(load, total > 0 ? double(received) / double(total) : 1);
                     }});
}

void DataLoader::reportProgress(Load& load, double fraction) {
    catchUnlessDebugging(
        [&] {
            const auto listeners = load.onProgress;
            for (const auto& listener : listeners)
                listener(fraction);
        },
        // The load is abandoned, and its completion callbacks hear why.
        [&](const QString& error) { finish(load, {PROGRESS_NOTE + error, {}}); });
}

void DataLoader::finish(Load& load, const HttpReply& reply) {
    const auto entry = std::ranges::find(loads, &load, &std::shared_ptr<Load>::get);
    if (entry == loads.end())
        return;
    const std::weak_ptr<Load> finished = *entry;
    // The load stays registered while its callbacks run, so that a movie asked for again is answered at once. They
    // may also stop it, so what they are handed is a copy.
    const DataLoaderResponse response = load.answer.emplace(responseTo(load.options, reply));
    const LoaderOptions options = load.options;
    const auto listeners = load.onCompleted;
    if (!response.image.isNull())
        images[response.fullRequestUrl] = response.image;
    deliver(options, response, listeners, response.failed() ? std::nullopt : std::optional(COMPLETION_NOTE));
    // With the debug switch on, a callback that threw has left the load registered, as the failure left it.
    if (const auto registered = finished.lock())
        std::erase(loads, registered);
}

} // namespace vx

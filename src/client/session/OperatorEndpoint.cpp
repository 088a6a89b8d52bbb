#include "client/session/OperatorEndpoint.h"

#include "engine/base/Guard.h"
#include "engine/net/DataLoader.h"

namespace vx {

void callEndpoint(const QString& url, const std::optional<QJsonObject>& request, Lifetime& lifetime,
                  std::function<void(const EndpointReply&)> onReply) {
    const auto options = request ? LoaderOptions::endpoint(url, *request) : LoaderOptions::endpoint(url);
    DataLoader::load(options, lifetime, [onReply = std::move(onReply)](const DataLoaderResponse& response) {
        // The loader would answer a handler that throws a second time, as though the request had failed.
        guarded([&] { onReply({response.error, response.content(), response.json}); });
    });
}

} // namespace vx

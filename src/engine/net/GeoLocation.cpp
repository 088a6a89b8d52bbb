/*
 * Asks the services one after another for the player's address. Each reply is reduced to a Result,
 * and one without an address moves the index on and starts the next load, until an address arrives
 * or the list is used up and the last Result is raised.
 */
#include "engine/net/GeoLocation.h"

#include "engine/net/DataLoader.h"

namespace vx {
namespace {

constexpr int GEOPLUGIN_SUCCESS = 200;

GeoLocation::Result success(const Json& ip, const Json& countryCode) {
    return {.ip = ip.text(), .countryCode = countryCode.text(), .status = true};
}

/// The services answer in three forms, which are told apart by their members.
GeoLocation::Result readReply(const Json& reply) {
    if (const Json status = reply["geoplugin_status"]; !status.isAbsent()) {
        if (status.number() != GEOPLUGIN_SUCCESS)
            return {.error = "Cannot get ip"};
        return success(reply["geoplugin_request"], reply["geoplugin_countryCode"]);
    }
    if (const Json status = reply["status"]; !status.isAbsent()) {
        if (status.text() != "success")
            return {.error = reply["message"].text()};
        return success(reply["query"], reply["countryCode"]);
    }
    // A failed load has no JSON, so it ends here as an empty Result and counts as a service that
    // gave no address.
    return reply["ip"].isAbsent() ? GeoLocation::Result() : success(reply["ip"], reply["country"]);
}

} // namespace

void GeoLocation::start() {
    DataLoader::load({services.value(serviceIndex), ResponseType::Json, UniqueUrl::Yes}, lifetime,
                     [this](const DataLoaderResponse& response) { finishAttempt(readReply(response.json)); });
}

void GeoLocation::finishAttempt(const Result& result) {
    // With two services, a first miss makes the index 1 and asks again; a second makes it 2 and
    // ends the lookup.
    if (result.ip.isEmpty() && ++serviceIndex < services.size()) {
        start();
        return;
    }
    // The loader would answer once more if a listener failed.
    lifetime.end();
    onComplete(result);
}

} // namespace vx

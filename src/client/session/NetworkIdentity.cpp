/*
 * Finds the device's public address and country, and sends them to the server for players who are
 * not guests.
 */
#include "client/session/NetworkIdentity.h"

#include "client/protocol/Requests.h"
#include "engine/base/HostPage.h"
#include "engine/base/Runtime.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

void NetworkIdentity::startLookup(const QStringList& services) {
    if (lookup)
        return;
    lookup.emplace(services).onComplete.connect(lifetime, [this](const GeoLocation::Result& result) {
        clientIP = result.ip;
        countryCode = result.countryCode;
        // Emptied before the call, which may put the player back if the address is still empty.
        if (const auto playerId = std::exchange(waitingPlayerId, std::nullopt))
            CheckToSendGeoLocation(*playerId, false);
    });
    lookup->start();
}

void NetworkIdentity::CheckToSendGeoLocation(int playerId, bool isGuest) {
    if (isGuest || identifiedPlayerIds.contains(playerId))
        return;
    // There is one place to wait, so a later player replaces an earlier one.
    if (clientIP.isEmpty()) {
        waitingPlayerId = playerId;
        return;
    }
    requests::clientIdentification(clientIP, countryCode);
    identifiedPlayerIds.insert(playerId);
}

void NetworkIdentity::forgetPlayers() {
    identifiedPlayerIds.clear();
    waitingPlayerId.reset();
}

QString playerType() {
    // Comes first, so a page on an Android device reports "WEB".
    if (Runtime::find<HostPage>())
        return "WEB";
    if (DeviceInfo::isAndroid())
        return "ANDROID";
    return DeviceInfo::isIOS() ? "IOS" : "DOWNLOAD";
}

} // namespace vx

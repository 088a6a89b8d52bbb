#pragma once

#include "engine/net/GeoLocation.h"

#include <optional>
#include <set>

namespace vx {

/// Looks up the device's public address and country once in a run, and reports them once for each player and login.
class NetworkIdentity {
public:
    /// Later calls do nothing.
    void startLookup(const QStringList& services);

    /// Sends the identification now or when the lookup has ended. Guests are not identified.
    void CheckToSendGeoLocation(int playerId, bool isGuest);
    /// Forgets who was identified and who waits for it, for a new login.
    void forgetPlayers();

    const QString& ClientIP() const { return clientIP; }
    const QString& CountryCode() const { return countryCode; }

private:
    std::optional<GeoLocation> lookup;
    QString clientIP;
    QString countryCode;
    std::optional<int> waitingPlayerId;
    std::set<int> identifiedPlayerIds;
    Lifetime lifetime;
};

/// What the server is told of the device: "WEB", "ANDROID", "IOS" or "DOWNLOAD".
QString playerType();

} // namespace vx

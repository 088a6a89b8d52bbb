#pragma once

#include "engine/base/IData.h"

#include <QDateTime>
#include <QStringList>

namespace vx {

/// A bonus that the player may claim again and again.
class BonusData final : public IData {
public:
    bool loadFrom(const Json& data) override;

    int bonusId = 0;
    QString imageURL;
    QString description;
    QDateTime lastClaim;
    QDateTime currentTime;
    double frequencyInSec = NOT_A_NUMBER;
};

/// The authentication endpoint's reply: the session's tokens and where the lobby servers are.
class AuthenticateResponseData final : public IData {
public:
    /// Reads the reply with its envelope. False for a login that was refused, or a reply that cannot be read.
    bool loadFrom(const Json& reply) override;

    /// The first bonus with that id, or null.
    const BonusData* getBonusData(int bonusId) const;

    /// The access token enciphered for the operator's pages and ready to stand in an address; empty without one.
    QString encryptedMemberToken() const;

    int errorCode = 0;
    QString httpToken;
    QString internalToken;
    QString accessToken;
    std::optional<QStringList> lobbyServerDomains;
    std::optional<std::vector<int>> lobbyServerSocketPorts;
    std::vector<BonusData> allBonuses;

    /// The whole of an accepted reply, from which the social layer takes its gift lists.
    Json content;
};

} // namespace vx

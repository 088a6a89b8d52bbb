#pragma once

#include "engine/base/IData.h"

#include <QStringList>

namespace vx {

/// The values of `deployment.json`: what differs between installations of the same client, and the edition's switches.
/// GameSetting has them loaded during start-up.
class Deployment : public IData {
public:
    static Deployment& Obj();

    /// Reads the package's file and then the overlay's, whose keys take the place of the package's.
    /// Throws an Error that names the file and the reason.
    void loadFromPackage();

    /// Takes the keys that are there and keeps the other values. Throws for a value that the client cannot work with.
    bool loadFrom(const Json& data) override;

    bool entersSolvarra() const { return lobbyGame == "VTRX"; }

    /// The code of the game that the lobby enters: "NIUNIU" or "VTRX".
    QString lobbyGame = "NIUNIU";
    bool showTournamentRoom = false;
    bool showTableSummaryButton = false;

    QString guestAccessToken;
    QString guestProofConstant;
    /// The 16 characters with which the member token is enciphered for the operator's pages.
    QString memberTokenKey;

    /// The service's own site, for a host page that names none.
    QString siteAddress;
    /// The values of the page query's `domain` that may receive the member token.
    QStringList trustedSiteDomains;
    /// An authentication domain that contains this text is a test server.
    QString testDomainMarker;
    /// Where the money pages open while a test server is selected.
    QString testMemberHost;

    QStringList geoLocationServices;
    /// The two addresses in the message with which a player recommends the client.
    QStringList shareLinks;

    /// What nicknames and table chat must not contain, in lower case and in the order in which it is masked.
    QStringList blockedWords;

    QString facebookAppId;
    QString facebookPictureHost;
    QString defaultGiftObjectId;
};

} // namespace vx

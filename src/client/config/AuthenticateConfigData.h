#pragma once

#include "client/config/AuthenticateResponseData.h"

namespace vx {

/// The content of `operatorConfig.json`.
class OperatorConfigData final : public IData {
public:
    bool loadFrom(const Json& file) override;

    /// The built-in operator code.
    QString Operator;
    /// An authentication domain and the one that takes its place.
    QStringList overrideHttpDomainFromTo;
};

/// The content of `authenticateConfig.json`, and the registry of the operator's HTTP endpoints: it selects one of the
/// authentication servers and builds every endpoint's address on it.
class AuthenticateConfigData final : public IData {
public:
    /// Throws `UnacceptableJson` for a file that leaves the client no server to ask: a list of domains, ports or
    /// protocols that is missing, empty or no list, or a port that is not one.
    bool loadFrom(const Json& file) override;

    /// Selects the first server, or the next: every protocol of a port, then every port of a domain, then the next
    /// domain. False when none is left.
    bool SelectHttpDomain(bool firstTime = false);

    /// While nothing is selected, each of the three is the last entry of its list.
    QString selectedProtocol() const;
    QString selectedDomain() const;
    int selectedHttpPort() const;
    /// The three together, as the start of an address. Port 80 is left out whatever the protocol.
    QString selectedServer() const;

    /// Whether the selected domain is one of the operator's test servers.
    bool isUAT() const;

    QString FullAuthUrl() const { return getHttpServerUrl(authURL); }
    QString getGameNameDictionaryURL() const { return getHttpServerUrl(gameNameDictionaryURL); }
    QString getFullLeaderBoardURL() const { return getHttpServerUrl(leaderBoardURL); }
    QString FullGameHistoryURL() const { return getHttpServerUrl(gameHistoryURL); }
    QString FullHistoryDetailURL() const { return getHttpServerUrl(historyDetailURL); }
    QString FullWinLoseURL() const { return getHttpServerUrl(winLoseURL); }
    QString getFppStoreItemURL() const { return getHttpServerUrl(fppStoreItemURL); }
    QString FullChipPackageUrl() const { return getHttpServerUrl(chipPackagesURL); }
    QString FullClaimGiftURL() const { return getHttpServerUrl(claimGiftURL); }
    QString FullSendGiftURL() const { return getHttpServerUrl(sendGiftURL); }
    QString FullClaimBonusURL() const { return getHttpServerUrl(claimBonusURL); }
    QString RemoteConfigURL() const { return endpointBase() + "/remoteConfig.json"; }

    QStringList domains;
    std::vector<int> httpPorts;
    QStringList httpProtocols;

    QString QRNoperatorCode;
    QString FBoperatorCode;
    QString MobileoperatorCode;
    QString Z41operatorCode;
    QString TrialoperatorCode;
    QString DummyoperatorCode;
    QString Corbelay;
    QString Glintrock;
    QString VQD;
    QString QRNLoginURL;

    /// The last reply to an authentication, refused or not. It is kept after a logout.
    std::optional<AuthenticateResponseData> authenticateResponseData;
    /// When not empty, it stands for the selected server in every endpoint's address.
    QString currentFullDomain;

private:
    struct Selection {
        qsizetype domain = 0;
        qsizetype port = 0;
        qsizetype protocol = 0;
    };

    Selection selectionOrLast() const;
    QString endpointBase() const;
    QString getHttpServerUrl(const QString& path) const;

    std::optional<Selection> selection;

    QString authURL;
    QString chipPackagesURL;
    QString sendGiftURL;
    QString claimGiftURL;
    QString claimBonusURL;
    QString leaderBoardURL;
    QString gameHistoryURL;
    QString historyDetailURL;
    QString winLoseURL;
    QString gameNameDictionaryURL;
    QString fppStoreItemURL;
};

} // namespace vx

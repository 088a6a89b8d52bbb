#include "client/config/AuthenticateConfigData.h"

#include "client/config/Deployment.h"
#include "engine/base/Guard.h"
#include "engine/base/JsonPlace.h"
#include "engine/base/Text.h"

namespace vx {
namespace {

constexpr int DEFAULT_HTTP_PORT = 80;
constexpr double HIGHEST_PORT = 65535;

Json sectionOf(const Json& file, const char* name) {
    if (!file[name].isObject())
        throw Error(QString("the object %1 is missing").arg(name));
    return file[name];
}

/// The entries of one of the section's lists of servers. Without an entry there is no server to ask, and a login would
/// wait for ever for a reply to a request that was never sent, so the file is wrong.
Json serversIn(const Json& section, const char* sectionName, const char* key, const char* entries) {
    const Json list = section[key];
    if (list.isAbsent())
        throw UnacceptableJson({QString(sectionName)},
                               QString("%1 is missing, where a list of one or more %2 belongs").arg(key, entries));
    if (!list.isArray() || list.size() == 0)
        throw UnacceptableJson({QString(sectionName), QString(key)},
                               QString::fromUtf8(list.serialized()) + " is not a list of one or more " + entries);
    return list;
}

/// The ports of the section's list. Each is a whole number from 1 to 65535, or the file is wrong: a port cut to 32 bits
/// could become 0, which ends the rotation, or another port than the one written.
std::vector<int> portsIn(const Json& section, const char* sectionName, const char* key) {
    std::vector<int> ports;
    for (const Json& item : serversIn(section, sectionName, key, "ports").items()) {
        const double port = item.isNumber() || item.isText() ? item.number() : NOT_A_NUMBER;
        if (!(port >= 1 && port <= HIGHEST_PORT && port == std::floor(port)))
            throw UnacceptableJson({QString(sectionName), QString(key), qsizetype(ports.size())},
                                   QString::fromUtf8(item.serialized()) + " is not a whole number from 1 to 65535");
        ports.push_back(int(port));
    }
    return ports;
}

} // namespace

bool OperatorConfigData::loadFrom(const Json& file) {
    // A file without the section names no operator, and the next source decides.
    const Json data = file["OperatorConfig"];
    Operator = data["operator"].text();
    overrideHttpDomainFromTo = data["overrideHttpDomainFromTo"].texts();
    return true;
}

bool AuthenticateConfigData::loadFrom(const Json& file) {
    const Json data = sectionOf(file, "AuthenticateConfig");
    httpPorts = portsIn(data, "AuthenticateConfig", "httpPorts");
    domains = serversIn(data, "AuthenticateConfig", "domains", "host names").texts();
    httpProtocols = serversIn(data, "AuthenticateConfig", "httpProtocols", "protocols").texts();
    selection.reset();

    QRNoperatorCode = data["QRNoperatorCode"].text();
    FBoperatorCode = data["FBoperatorCode"].text();
    MobileoperatorCode = data["MobileoperatorCode"].text();
    Z41operatorCode = data["Z41operatorCode"].text();
    TrialoperatorCode = data["TrialoperatorCode"].text();
    DummyoperatorCode = data["DummyoperatorCode"].text();
    Corbelay = data["Corbelay"].text();
    Glintrock = data["Glintrock"].text();
    VQD = data["VQD"].text();
    QRNLoginURL = data["QRNLoginURL"].text();

    authURL = data["authURL"].text();
    chipPackagesURL = data["chipPackagesURL"].text();
    sendGiftURL = data["sendGiftURL"].text();
    claimGiftURL = data["claimGiftURL"].text();
    claimBonusURL = data["claimBonusURL"].text();
    leaderBoardURL = data["leaderBoardURL"].text();
    gameHistoryURL = data["gameHistoryURL"].text();
    historyDetailURL = data["historyDetailURL"].text();
    winLoseURL = data["winLoseURL"].text();
    gameNameDictionaryURL = data["gameNameDictionaryURL"].text();
    fppStoreItemURL = data["fppStoreItemURL"].text();
    return true;
}

bool AuthenticateConfigData::SelectHttpDomain(bool firstTime) {
    if (firstTime) {
        const bool hasServer = !domains.isEmpty() && !httpPorts.empty() && !httpProtocols.isEmpty();
        selection = hasServer ? std::optional(Selection()) : std::nullopt;
        return hasServer;
    }
    if (!selection || selectedHttpPort() <= 0)
        return false;

    const auto [domain, port, protocol] = *selection;
    if (protocol + 1 < httpProtocols.size())
        selection = {domain, port, protocol + 1};
    else if (port + 1 < std::ssize(httpPorts))
        selection = {domain, port + 1, 0};
    else if (domain + 1 < domains.size())
        selection = {domain + 1, 0, 0};
    else
        selection.reset();
    return selection.has_value();
}

QString AuthenticateConfigData::selectedProtocol() const {
    return httpProtocols.value(selectionOrLast().protocol);
}

QString AuthenticateConfigData::selectedDomain() const {
    return domains.value(selectionOrLast().domain);
}

int AuthenticateConfigData::selectedHttpPort() const {
    const auto index = static_cast<size_t>(selectionOrLast().port);
    return index < httpPorts.size() ? httpPorts[index] : DEFAULT_HTTP_PORT;
}

QString AuthenticateConfigData::selectedServer() const {
    const int port = selectedHttpPort();
    return selectedProtocol() + selectedDomain() + (port == DEFAULT_HTTP_PORT ? "" : u':' + QString::number(port));
}

bool AuthenticateConfigData::isUAT() const {
    const QString& marker = Deployment::Obj().testDomainMarker;
    return !marker.isEmpty() && selectedDomain().contains(marker);
}

AuthenticateConfigData::Selection AuthenticateConfigData::selectionOrLast() const {
    return selection.value_or(Selection{domains.size() - 1, std::ssize(httpPorts) - 1, httpProtocols.size() - 1});
}

QString AuthenticateConfigData::endpointBase() const {
    return currentFullDomain.isEmpty() ? selectedServer() : currentFullDomain;
}

QString AuthenticateConfigData::getHttpServerUrl(const QString& path) const {
    if (path == authURL)
        return endpointBase() + path;
    const QString sessionId = authenticateResponseData ? authenticateResponseData->httpToken : QString();
    return endpointBase() + path + ";jsessionid=" + percentEncode(sessionId);
}

} // namespace vx

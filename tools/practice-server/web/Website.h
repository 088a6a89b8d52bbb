#pragma once

#include "engine/base/Json.h"
#include "practice-server/House.h"

#include <QUrl>

namespace vx::practice {

struct HttpReply {
    int status;
    QByteArray contentType;
    QByteArray body;
};

/// The operator's HTTP endpoints, the banner folder and a geo-location service, without any transport.
class Website {
public:
    /// The one login name that is refused, so that a refusal can be tried.
    static constexpr auto REFUSED_NAME = "refused";
    static constexpr auto GEO_LOCATION_PATH = "/geo";

    explicit Website(House& house) : house(house) {}

    /// The port that a login reply names as the lobby server's.
    void setSocketPort(int port) { socketPort = port; }

    /// Only the path and the query of the address count.
    HttpReply get(const QUrl& address);

private:
    HttpReply callEndpoint(const QString& name, const QString& sessionId, const Json& query);
    Account* identify(const Json& login);
    QJsonObject logIn(const Json& login);

    House& house;
    int socketPort = 0;
};

} // namespace vx::practice

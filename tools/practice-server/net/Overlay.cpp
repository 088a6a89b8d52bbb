#include "practice-server/net/Overlay.h"

#include "engine/base/Guard.h"
#include "practice-server/core/Wire.h"
#include "practice-server/web/Website.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace vx::practice {
namespace {

void write(const QString& path, const QJsonObject& content) {
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(content).toJson()) < 0 || !file.commit())
        throw Error("Cannot write " + path);
}

} // namespace

void writeOverlay(const QString& folder, int httpPort, Game game) {
    const QString geoLocation = QString("http://127.0.0.1:%1%2").arg(httpPort).arg(Website::GEO_LOCATION_PATH);
    const QJsonObject deployment{
        {"lobbyGame", gameCode(game)},
        {"showTournamentRoom", true},
        {"showTableSummaryButton", true},
        {"geoLocationServices", QJsonArray{geoLocation}},
    };
    write(folder + "/deployment.json", deployment);

    // The loopback address needs no name service. It is also one of the domains for which the client asks for banners
    // on another port than 80.
    QJsonObject endpoints = builtInJson("authenticateConfig.json").value("AuthenticateConfig").toObject();
    endpoints["domains"] = QJsonArray{"127.0.0.1"};
    endpoints["httpPorts"] = QJsonArray{httpPort};
    endpoints["httpProtocols"] = QJsonArray{"http://"};
    write(folder + "/authenticateConfig.json", {{"AuthenticateConfig", endpoints}});
}

} // namespace vx::practice

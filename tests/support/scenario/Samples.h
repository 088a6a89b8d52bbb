#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

/// What a server says in an ordinary session. A test changes the members that matter to it with `with`.
namespace vx::samples {

inline constexpr int PLAYER_ID = 1001;
inline const QString USER_NAME = QStringLiteral("ann");
inline const QString PASSWORD = QStringLiteral("open sesame");
inline const QString INTERNAL_TOKEN = QStringLiteral("11111111-2222-4333-8444-555555555555");
inline const QString ACCESS_TOKEN = QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");
inline const QString HTTP_TOKEN = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

/// The object with the changes laid over it. An undefined value removes a member.
QJsonObject with(QJsonObject object, std::initializer_list<std::pair<QString, QJsonValue>> changes);
QJsonObject with(QJsonObject object, const QJsonObject& changes);

/// An accepted login, which names the one lobby server "lobby.example:7000".
QJsonObject authenticationReply();

/// One of the six levels from 1001 to 1006.
QJsonObject vipLevel(int id);
QJsonObject systemConfig(const QDateTime& serverTime);
QJsonArray p2pGameList();
/// "Ann", with 5,000 in cash, 200 in her bonus wallet and 10,000 in play money.
QJsonObject playerInfo();

/// The id of the room "normal", "sitandgo", "tournament" or "free".
QString roomId(const QString& roomName, const QString& gameCode = "NIUNIU");
QJsonArray roomList(const QString& gameCode = "NIUNIU");

} // namespace vx::samples

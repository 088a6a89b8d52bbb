#pragma once

#include "engine/base/Guard.h"
#include "practice-server/PracticeServer.h"
#include "support/EngineTest.h"

namespace vx::practice {

inline const QString NIUNIU_CASH = "NIUNIU_normalTable_101_1";
inline const QString SOLVARRA_CASH = "VTRX_normalTable_108_1";

/// The path and query of a call to an endpoint.
QString endpoint(const QString& name, const QJsonObject& query, const QString& httpToken = {});
/// The reply object inside an endpoint's answer.
Json unwrap(const QByteArray& body);
QJsonObject guestLogin();

/// A bare client: it logs in, sends requests and keeps what it is told.
class Player : public Peer {
public:
    Player(PracticeServer& server, const QJsonObject& login);
    Player(PracticeServer& server, const char* name)
        : Player(server, QJsonObject{{"operatorCode", "35"}, {"username", name}, {"password", "x"}}) {}

    void connect();
    void cutConnection() { session.reset(); }
    void ask(const QJsonArray& request) const { session->receive(Json(request).serialized()); }
    Json call(const QString& name, const QJsonObject& query) const;

    QStringList codes() const;
    /// The content of the newest message of that code; absent if there is none.
    Json last(const QString& code) const;

    void send(const QJsonObject& envelope) override { inbox.emplace_back(envelope); }
    void close() override { closed = true; }

    PracticeServer& server;
    Json login;
    int id = 0;
    std::deque<Json> inbox;
    bool closed = false;
    std::unique_ptr<Session> session;
};

class ServerTest : public EngineTest {
protected:
    ServerTest() {
        failureReported().connect(lifetime, [](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
    }

    /// Lets time pass until the player is sent this message anew, and returns its content.
    Json await(Player& player, const QString& code);

    PracticeServer server{clock, {.seed = 7}};
};

} // namespace vx::practice

#pragma once

#include "support/scenario/ScriptedClient.h"
#include "support/scenario/TableSamples.h"

namespace vx {

class IGameScreen;

/// The server's side of one table of either game, for a client that is logged in. A game adds the steps of its hand.
class TableScript {
public:
    const QString id;
    QJsonObject settings;
    /// At first, users 1 and 2 at seats 0 and 3.
    samples::Seating seating;

    QJsonObject snapshot(const QJsonObject& changes = {}) const;
    void send(const QString& code, const QJsonValue& content = QJsonValue::Undefined) const;
    bool isOpen() const;
    /// The table log's lines, without their markup.
    QStringList logLines() const;

    /// These two open the table, and clear the requests. The server answers a watcher with a snapshot of the table.
    void watch(const QJsonObject& changes = {}) const;
    void seatPlayer(int seat = 2, double chips = 1000);
    void fillSeats();

protected:
    /// A cash table of six seats.
    TableScript(ScriptedClient& client, QString tableId, const QJsonObject& stakes);

    IGameScreen& openScreen() const;
    /// Starts a hand for everybody in `seating`.
    void dealIn(int handId) const;

    ScriptedClient& client;
};

} // namespace vx

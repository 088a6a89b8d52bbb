#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

/// What a server says of one tournament.
namespace vx::samples {

QJsonObject entryOption(int optionId, const QString& feeType, double registerFee, double adminFee = 0);

/// The content of `tournamentLobbyUpdate`: a listed tournament with its limits and thirty betting levels.
QJsonObject tournamentDetails(int id, const QString& state, const QDateTime& start, const QString& gameCode = "NIUNIU");

/// The content of `currentAwardInfo`: a pool of 1200 for the places 1, 2 and 3 to 5. The winner also gets two tickets.
QJsonObject prizeTable(const QString& tourActorId);

/// The content of `tournamentRegisterList`, in no order: three who still play and two who are out.
QJsonObject tournamentField(const QString& tourActorId);

/// The content of `tournamentInfoForTicket`, with the tournaments 1 to `count`.
QJsonObject ticketTournaments(int count, const QString& gameCode = "NIUNIU");

} // namespace vx::samples

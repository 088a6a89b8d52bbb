/*
 * Builds sample JSON for tournaments: their entry options, details, prizes, field and the events
 * that a ticket admits to. The functions share no state, but the ticket id 6 recurs in all that
 * mention a ticket, so their results fit together in one test.
 */
#include "support/scenario/TournamentSamples.h"

#include "support/scenario/RoomSamples.h"
#include "support/scenario/Samples.h"

namespace vx::samples {

QJsonObject entryOption(int optionId, const QString& feeType, double registerFee, double adminFee) {
    QJsonObject option{
        {"optionId", optionId}, {"feeType", feeType}, {"registerFee", registerFee}, {"adminFee", adminFee}};
    // Only this fee type has a `ticketId`; for the others the key is absent rather than empty.
    if (feeType == "TICKET")
        option["ticketId"] = 6;
    return option;
}

QJsonObject tournamentDetails(int id, const QString& state, const QDateTime& start, const QString& gameCode) {
    QJsonArray levels;
    // The amounts grow evenly with the level. Level 3 has an ante of 6, blinds of 30 and 60 and a
    // `minJoinAmount` of 450.
    for (int level = 1; level <= 30; ++level) {
        levels << QJsonObject{{"time", 5},         {"minBetAmount", 10 * level}, {"minJoinAmount", 150 * level},
                              {"ante", 2 * level}, {"smallBlind", 10 * level},   {"bigBlind", 20 * level}};
    }
    return with(listedTournament(id, state, start, gameCode),
                {{"minPlayer", 6}, {"startingChips", 1500}, {"bettingConfigs", levels}});
}

QJsonObject prizeTable(const QString& tourActorId) {
    const auto prize = [](const char* places, const char* reward) {
        return QJsonObject{{"place", QJsonObject{{"range", places}}}, {"reward", reward}};
    };
    // Only the first prize adds tickets to its share, so a test meets rewards both with and
    // without them.
    const QJsonObject first = with(prize("1-1", "50%"), {{"ticketId", 6}, {"ticketAmount", 2}});
    return {{"actorId", tourActorId},
            {"totalRegisterCount", 14},
            {"minimumPod", 500},
            {"totalPodAmount", 1200},
            {"awardInfo", QJsonArray{first, prize("2-2", "20%"), prize("3-5", "10%")}}};
}

QJsonObject tournamentField(const QString& tourActorId) {
    const QJsonObject award{{"reward", 120}, {"moneyType", "RMB"}, {"ticketId", 6}, {"ticketAmount", 1}};
    // Each entry has either "f" or "c", never both, and the list is sorted by neither. Two entries
    // tie at 900, and one name holds markup, so sorting and plain display of names can both be
    // tested.
    const QJsonArray players{
        QJsonObject{{"u", 1}, {"n", "Eve"}, {"f", 5}},
        QJsonObject{{"u", 2}, {"n", "Dao"}, {"c", 900}},
        QJsonObject{{"u", 3}, {"n", "美玲"}, {"f", 4}, {"a", award}},
        QJsonObject{{"u", 4}, {"n", "bo"}, {"c", 900}},
        QJsonObject{{"u", 5}, {"n", "<b>Zed</b>"}, {"c", 5700}},
    };
    return {{"tournamentActorId", tourActorId}, {"registeredPlayerList", players}};
}

QJsonObject ticketTournaments(int count, const QString& gameCode) {
    QJsonArray items;
    for (int id = 1; id <= count; ++id) {
        // Ids start at 1 and the registered count equals the id, which makes each row distinct. A
        // count of 0 gives an empty list that still names the ticket.
        items << QJsonObject{{"actorId", QString("%1_tournament_%2").arg(gameCode).arg(id)},
                             {"displayName", QString("Satellite %1").arg(id)},
                             {"totalRegisterCount", id},
                             {"maxPlayer", 60}};
    }
    return {{"ticketId", 6}, {"items", items}};
}

} // namespace vx::samples

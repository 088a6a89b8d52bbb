#include "support/scenario/NiuniuScript.h"

#include "screens/niuniu/NNGameScreen.h"

namespace vx {

using namespace samples;

NiuniuScript::NiuniuScript(ScriptedClient& client, QString tableId)
    : id(std::move(tableId)),
      settings{{"creatorActorId", "NIUNIU_tableConfig_" + BaseTableData::getCreatorId(id)},
               {"displayName", "Jade Pavilion"},
               {"currency", "CASH"},
               {"seatsPerTable", 6},
               {"minBetAmount", 10},
               {"minJoinAmount", 150}},
      seating{{0, seatedPlayer(1)}, {3, seatedPlayer(2)}},
      client(client) {}

QJsonObject NiuniuScript::snapshot(const QJsonObject& changes) const {
    return with(runningTable(id, settings, seating), changes);
}

void NiuniuScript::send(const QString& code, const QJsonValue& content) const {
    client.server.send(code, content, id);
}

NNGameScreen& NiuniuScript::screen() const {
    if (!isOpen())
        throw Error(id + " is not open");
    return dynamic_cast<NNGameScreen&>(*ShareScreenHandler::GetExistingScreenByTableActorId(id));
}

bool NiuniuScript::isOpen() const {
    return ShareScreenHandler::GetExistingScreenByTableActorId(id) != nullptr;
}

void NiuniuScript::watch() const {
    auto& table = BaseTableData::requireItem<RealTableData>(id);
    table.loadFrom(snapshot());
    ShareScreenHandler::GetGameScreenByTable(table);
    send("tableUpdate", snapshot());
    client.server.clearRequests();
}

void NiuniuScript::seatPlayer(int seat, double chips) {
    seating[seat] = seatedPlayer(PLAYER_ID, {{"chips", chips}});
    send("tableJoinSuccess", snapshot());
    client.server.clearRequests();
}

void NiuniuScript::fillSeats() {
    for (const auto& [seat, userId] : std::map<int, int>{{1, 3}, {2, 6}, {4, 4}, {5, 11}})
        seating.try_emplace(seat, seatedPlayer(userId));
}

void NiuniuScript::startHand(int handId) const {
    std::map<int, double> chips;
    for (const auto& [seat, player] : seating)
        chips[player["userId"].toInt()] = player["chips"].toDouble();
    send("gameStart", QJsonArray{handId, settings});
    send("playerChips", byUser(chips));
    send("snatchDealerNotice", 7);
}

void NiuniuScript::nameDealer(int dealerId, const QJsonArray& bidders, double seconds) {
    dealer = dealerId;
    send("dealerNotice", QJsonArray{dealerId, bidders, seconds});
}

void NiuniuScript::askForBets(const QJsonArray& multipliers) const {
    send("multiBetList", multipliers);
    send("betNotice", 7);
}

void NiuniuScript::deal(const Hand& ownCards) const {
    std::map<int, double> multipliers;
    for (const auto& [seat, player] : seating) {
        if (player["userId"] != dealer)
            multipliers[player["userId"].toInt()] = seat % 5 + 1;
    }
    send("betBroadCast", byUser(multipliers));
    send("initHand", hand(ownCards));
    send("chooseCardNotice", 12);
}

void NiuniuScript::finish(const std::vector<Result>& results) const {
    QJsonArray items;
    for (const Result& result : results) {
        items.append(QJsonObject{{"userId", result.userId},
                                 {"nickName", seatedPlayer(result.userId).value("nickName")},
                                 {"handCards", hand(result.hand)},
                                 {"winLoseState", result.amount > 0 ? "win" : "lose"},
                                 {"winLoseAmount", result.amount},
                                 {"endChips", 1000 + result.amount}});
    }
    send("gameFinish", items);
}

void NiuniuScript::playUntilChoosing(int dealerId) {
    startHand();
    nameDealer(dealerId, {dealerId, 2});
    client.advance(2.2s);
    askForBets();
    deal();
}

} // namespace vx

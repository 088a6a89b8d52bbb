/*
 * Sends the messages of each phase of a Niuniu hand. The dealer's id links two steps: nameDealer
 * stores it and deal reads it to leave the dealer out of the bets, so the dealer has to be named
 * before the cards are dealt.
 */
#include "support/scenario/NiuniuScript.h"

#include "screens/niuniu/NNGameScreen.h"

namespace vx {

using namespace samples;

NiuniuScript::NiuniuScript(ScriptedClient& client, QString tableId)
    : TableScript(client, std::move(tableId), {{"minBetAmount", 10}, {"minJoinAmount", 150}}) {}

NNGameScreen& NiuniuScript::screen() const {
    return dynamic_cast<NNGameScreen&>(openScreen());
}

void NiuniuScript::startHand(int handId) const {
    dealIn(handId);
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
        // Seats 0 to 5 bet 1, 2, 3, 4, 5 and 1, as the remainder wraps at seat 5, so each
        // multiplier is one that askForBets offers by default.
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
        // An amount of 0 is reported as a loss. Everybody is taken to have begun with 1000 chips,
        // so winning 40 ends at 1040.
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
    // Outlasts the 2 seconds that nameDealer announces by default.
    client.advance(2.2s);
    askForBets();
    deal();
}

} // namespace vx

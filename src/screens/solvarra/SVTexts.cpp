#include "screens/solvarra/SVTexts.h"

#include "client/config/Language.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/base/Globalization.h"

namespace vx {

namespace {

QString currencySymbol(const TableInfoData& table) {
    return LobbyScreenData::getRoomCurrencySymbol(table.currency == "CASH");
}

} // namespace

QString betText(const TableInfoData& table, const QString& state, double amount) {
    const QString word = Language::Obj().textOrKey(state);
    if (state == GameScreenData::CHECK)
        return word;
    return word.toLower() + ' ' + currencySymbol(table) + Globalization::formatCurrency(amount);
}

QString nextBlindsText(const BlindInfoData& next) {
    const Language& language = Language::Obj();
    QString text = language.label("nextlevelblind") + numberText(next.smallBlind) + " / " + numberText(next.bigBlind);
    if (next.ante > 0)
        text += "  " + language.text("ante").toLower() + ' ' + numberText(next.ante);
    return text;
}

void logResults(TableLog& log, const TableInfoData& table, const std::vector<PlayerGameFinishData>& results) {
    log.appendSystemMessage(Language::Obj().text("endgame"));
    for (const PlayerGameFinishData& result : results) {
        logOutcome(log, result, Language::Obj().text(outcomeKey(result)),
                   currencySymbol(table) + twoDecimals(std::abs(result.winLoseAmount)));
    }
}

} // namespace vx

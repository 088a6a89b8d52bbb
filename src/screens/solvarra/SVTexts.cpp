/*
 * Builds the lines of text about bets, blinds and results from the client's language texts and the
 * table's currency. `betText` and `nextBlindsText` return their line, while `logResults` writes
 * straight into the log.
 */
#include "screens/solvarra/SVTexts.h"

#include "client/config/Language.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

QString currencySymbol(const TableInfoData& table) {
    return LobbyScreenData::getRoomCurrencySymbol(table.currency == "CASH");
}

} // namespace

QString betText(const TableInfoData& table, const QString& state, double amount) {
    const Language& language = Language::Obj();
    const QString money = currencySymbol(table) + Globalization::formatCurrency(amount);
    // A state "Raise" is looked up as "logRaise". The amount shows only where that text has the
    // placeholder, so a text for a check can leave it out.
    if (const QString move = language.text("log" + state); !move.isEmpty())
        return fillPlaceholder(move, "amount", money);
    // A kind of bet that the client has no words for is told by the server's own name for it.
    return language.textOrKey(state).toLower() + ' ' + money;
}

QString nextBlindsText(const BlindInfoData& next) {
    const Language& language = Language::Obj();
    QString text = language.label("nextlevelblind") + numberText(next.smallBlind) + " / " + numberText(next.bigBlind);
    // Without an ante the line ends after the big blind.
    if (next.ante > 0)
        text += "  " + language.text("ante").toLower() + ' ' + numberText(next.ante);
    return text;
}

void logResults(TableLog& log, const TableInfoData& table, const std::vector<PlayerGameFinishData>& results) {
    log.appendSystemMessage(Language::Obj().text("endgame"));
    for (const PlayerGameFinishData& result : results) {
        // The amount goes without its sign, so a loss of 12.5 is passed as 12.50 after the symbol.
        // Whether it was won or lost is left to `logOutcome`, which gets the whole result.
        logOutcome(log, result, currencySymbol(table) + twoDecimals(std::abs(result.winLoseAmount)));
    }
}

} // namespace vx

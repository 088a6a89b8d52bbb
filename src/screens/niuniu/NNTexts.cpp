/*
 * Builds the money strings of a table and writes bets and results into its log. Both log functions
 * turn their amount into text through `moneyText`, which picks the currency symbol by a cash flag,
 * and each works that flag out from the table it is given.
 */
#include "screens/niuniu/NNTexts.h"

#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

QString moneyText(double amount, bool isCash) {
    return LobbyScreenData::getRoomCurrencySymbol(isCash) + Globalization::formatCurrency(amount);
}

} // namespace

QString stakesText(const BlindInfoData& stakes, const QString& currencySymbol) {
    const Language& language = Language::Obj();
    return language.clauses({language.label("minbet") + currencySymbol + twoDecimals(stakes.minBetAmount),
                             language.label("minjoin") + currencySymbol + twoDecimals(stakes.minJoinAmount)});
}

void logBet(TableLog& log, const RealTableData& table, int userId, double amount) {
    // The room category decides here whether the amount is cash, while `logResult` goes by the
    // table's currency text.
    const bool isCash = table.roomCategoryId == LobbyScreenData::ID_ROOM_NORMAL();
    log.appendSystemMessage(UserData::GetUserById(userId).nickName(),
                            fillPlaceholder(Language::Obj().text("logbet"), "amount", moneyText(amount, isCash)));
}

void logResult(TableLog& log, const RealTableData& table, const PlayerGameFinishData& result) {
    // The sign is dropped, so -20 is worded as 20; `logOutcome` also gets the whole result.
    const QString amount = moneyText(std::abs(result.winLoseAmount), table.tableInfo.currency == "CASH");
    logOutcome(log, result, amount);
}

} // namespace vx

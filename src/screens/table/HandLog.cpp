/*
 * Words the result of a hand for the table log, with separate texts for the player's own result
 * and for those of others. Names and amounts are filled into texts from Language.
 */
#include "screens/table/HandLog.h"

#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace vx {

QString twoDecimals(double amount) {
    // Rounds to whole cents before writing, and keeps both decimals: 1234.5 becomes 1234.50.
    return QString::number(Cents::nearest(amount).amount(), 'f', 2);
}

void logWinner(TableLog& log, int userId) {
    const bool own = userId == UserData::player().id;
    log.appendSystemMessage(TableLog::nameOf(userId), Language::Obj().text(own ? "logyouwinner" : "logwinner"));
}

void logOutcome(TableLog& log, const PlayerGameFinishData& result, const QString& amount) {
    const Language& language = Language::Obj();
    const bool won = result.winLoseAmount > 0;
    const bool own = result.userId == UserData::player().id;
    if (won && own) {
        log.appendSystemMessage(
            fillPlaceholders(language.text("youwin"), {{"nickname", result.nickName()}, {"amount", amount}}));
        return;
    }
    // The player's own win has returned above, so a win here is somebody else's.
    const QString outcome = language.text(won ? "logwin" : own ? "logyoulose" : "loglose");
    log.appendSystemMessage(TableLog::nameOf(result.userId), fillPlaceholder(outcome, "amount", amount));
}

} // namespace vx

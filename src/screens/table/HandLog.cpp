#include "screens/table/HandLog.h"

#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace vx {

QString twoDecimals(double amount) {
    return QString::number(Cents::nearest(amount).amount(), 'f', 2);
}

void logWinner(TableLog& log, int userId) {
    log.appendSystemMessage(TableLog::nameOf(userId), Language::Obj().text("logwinner"));
}

void logOutcome(TableLog& log, const PlayerGameFinishData& result, const QString& amount) {
    const bool won = result.winLoseAmount > 0;
    if (won && result.userId == UserData::player().id) {
        log.appendSystemMessage(
            fillPlaceholders(Language::Obj().text("youwin"), {{"nickname", result.nickName()}, {"amount", amount}}));
    } else {
        const QString outcome = Language::Obj().text(won ? "logwin" : "loglose");
        log.appendSystemMessage(TableLog::nameOf(result.userId), fillPlaceholder(outcome, "amount", amount));
    }
}

} // namespace vx

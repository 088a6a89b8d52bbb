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
    log.appendSystemMessage(TableLog::nameOf(userId), Language::Obj().text("win"));
}

void logOutcome(TableLog& log, const PlayerGameFinishData& result, const QString& word, const QString& amount) {
    if (result.winLoseAmount > 0 && result.userId == UserData::player().id) {
        const QString cheer = fillPlaceholder(Language::Obj().text("youwin"), "nickname", result.nickName());
        log.appendSystemMessage(cheer + ' ' + amount + " !");
    } else {
        log.appendSystemMessage(TableLog::nameOf(result.userId), word + ' ' + amount);
    }
}

} // namespace vx

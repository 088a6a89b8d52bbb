/*
 * Reads the report entries of the server's JSON into records and turns amounts and error codes
 * into text for the player. What a game's `winLose` holds depends on its type, and `winLoseText`
 * hides that difference from the rows.
 */
#include "screens/account/reports/ReportRecords.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/ReferenceData.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Globalization.h"

namespace vx {

namespace {

constexpr int PERIOD_REFUSED = 301;

} // namespace

bool GameHistoryRecord::loadFrom(const Json& data) {
    p2pGameCode = data["p2pGameCode"].text();
    detailId = data["detailId"].integer();
    name = translatedName(data["name"]);
    gameType = data["gameType"].text();
    startDate = instantOf(data.required("startTime", "GameHistoryRecord"));
    endTime = instantOf(data.required("endTime", "GameHistoryRecord"));
    // Needs `gameType`, read above. The same key holds a number for a cash game and an award for
    // others; if the award is absent, `winLose` stays not a number and `winLoseText` gives a dash.
    if (isCashGame())
        winLose = data["winLose"].number();
    else if (data["winLose"].exists())
        tourAward.emplace().loadFrom(data["winLose"]);
    return true;
}

bool GameHistoryRecord::isCashGame() const {
    return gameType == "Cash";
}

QString GameHistoryRecord::winLoseText() const {
    return tourAward ? tourAward->toString() : cashText(winLose);
}

bool TransactionRecordData::loadFrom(const Json& data) {
    date = instantOf(data.required("date", "TransactionRecordData"));
    room = translatedName(data["room"]);
    exchangeRate = data["exchangeRate"].number();
    winLose = data["winLose"].number();
    previousBalance = data["previousBalance"].number();
    newBalance = data["newBalance"].number();
    fppItemValueAmount = data["fppItemValueAmount"].number(0);

    const QString written = data["remark"].text();
    // The key is the remark without its spaces: "Bonus  Paid" is looked up as "BonusPaid". A
    // remark without a translation is shown as written.
    const QString translated = Language::Obj().text(written.simplified().remove(' '));
    remark = translated.isEmpty() ? written : translated;
    return true;
}

QString cashText(double amount) {
    return std::isnan(amount) ? "-" : GameSetting::Obj().GameCurrencySymbol() + Globalization::formatCurrency(amount);
}

void alertSearchError(const Json& errorCode) {
    const int code = errorCode.integer();
    // The code is appended to either text, so the player can quote it.
    Helpers::PopUpAlert(Language::Obj().text(code == PERIOD_REFUSED ? "error301" : "searcherror") +
                            "\nError code : " + numberText(code),
                        {.font = MessageFont::Game});
}

} // namespace vx

/*
 * Lists finished games and writes the total of the period into the title. The base class takes the
 * address and the filters from here for a request and gives the answer to `showPage`, which fills
 * the grid and the total. Changing a filter empties the rows but sends nothing; the new value
 * takes effect with the next request. `UIHistoryRecordRow` serves both as the header and as a
 * record's row.
 */
#include "screens/account/reports/HistoryForm.h"

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/Records.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/DateUtils.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"
#include "screens/account/reports/UIHistoryDetailForm.h"

namespace vx {

namespace {

// Counts from 0 in the list of column names given to `ReportRow`.
constexpr int WIN_LOSE_COLUMN = 4;
constexpr Rgb AWARD_COLOR = 0x7BC2FF;

} // namespace

UIHistoryRecordRow::UIHistoryRecordRow() : UIHistoryRecordRow(viewSettings("lobby_common/TMobileHistoryRecordRow")) {}

UIHistoryRecordRow::UIHistoryRecordRow(UISettings settings)
    : ReportRow(std::move(settings), {"id", "startTime", "endTime", "tableName", "winLose"}) {}

void UIHistoryRecordRow::declareParts(PartBinder& parts) {
    ReportRow::declareParts(parts);
    parts.bind("detail", detail);
}

void UIHistoryRecordRow::built() {
    ReportRow::built();
    detail->setText(Language::Obj().text("detail"));
    // Plain text at first, as suits the header; `loadFrom` turns it into a link.
    detail->setTouchable(false);
    addText(detail);
}

void UIHistoryRecordRow::loadFrom(const GameHistoryRecord& record) {
    setColumns({numberText(record.detailId), DateUtils::formatDateTime(record.startDate),
                DateUtils::formatDateTime(record.endTime), record.name, record.winLoseText()});
    // Other games carry an award instead of an amount, so there is no sign to colour by.
    column(WIN_LOSE_COLUMN).setTextColor(record.isCashGame() ? colorOf(record.winLose) : AWARD_COLOR);

    detail->setTouchable(true);
    detail->setUnderline(true);
    // Drops the handler of the record shown before; otherwise a tap on a reused row would ask for
    // both details. The new handler copies its two values because `record` need not outlive this
    // call.
    showing.end();
    detail->clickTap.connect(showing, [gameType = record.gameType, detailId = record.detailId] {
        UIHistoryDetailForm::Obj().requestHistoryDetail(gameType, detailId, UIHistoryDetailForm::Backdrop::Screens);
    });
}

HistoryForm::HistoryForm() : DatedReport("lobby_common/UIHistoryForm"), selectedGame_(Deployment::Obj().lobbyGame) {}

void HistoryForm::declareParts(PartBinder& parts) {
    DatedReport::declareParts(parts);
    parts.bind("historyTitle", historyTitle);
}

void HistoryForm::built() {
    DatedReport::built();
    keepLeft(*historyTitle);
    historyTitle->setHeadings({"id", "starttime", "endtime", "name", "winlose"});
    // The grid exists from here on. Setting a filter earlier would throw, as `clearGrid` calls
    // `value()` on the empty optional.
    historyGrid.emplace(*recordHolder, PAGE_SIZE);
}

void HistoryForm::show() {
    DatedReport::show();
    showTotal(0);
}

void HistoryForm::setSelectedGame(const QString& gameCode) {
    selectedGame_ = gameCode;
    removeAllRows();
}

void HistoryForm::setSelectedReportType(const QString& gameType) {
    selectedReportType_ = gameType;
    removeAllRows();
}

QString HistoryForm::endpoint() const {
    return GameSetting::Obj().authenticateConfigData.FullGameHistoryURL();
}

QJsonObject HistoryForm::filters() const {
    QJsonObject chosen{{"gameType", selectedReportType_}};
    if (selectedGame_ != "ALL")
        chosen["p2pGameCode"] = selectedGame_;
    return chosen;
}

int HistoryForm::showPage(const Json& answer) {
    std::vector<GameHistoryRecord> records;
    loadEach(records, answer["recordList"]);
    // Assigned directly because the setter would remove the rows. An empty page keeps the type.
    if (!records.empty())
        selectedReportType_ = records.front().gameType;
    historyGrid.value().loadFrom(records);
    showTotal(answer["totalWinLose"].number());
    return historyGrid->numRows();
}

void HistoryForm::showTotal(double total) {
    // The three-argument `arg` substitutes in one pass, so a "%2" within a text stays as it is. A
    // total of zero counts as a gain.
    titleLabel->setHtmlText(
        QString("%1 = <font color='%2'>%3</font>")
            .arg(escapeMarkup(Language::Obj().text("totalwinlose", LetterCase::Upper)),
                 total >= 0 ? "#25FE02" : "#FE3038",
                 escapeMarkup(GameSetting::Obj().GameCurrencySymbol() + Globalization::formatCurrency(total))));
}

} // namespace vx

/*
 * Shows the movements of the player's balance in one of two tables, money or points, which share a
 * record holder. `refreshGrid` switches between them: it stores the type, empties both grids and
 * swaps the headers. `showPage` then fills the grid that `listsPoints` selects. Opening the form
 * hides the menu and screen layers, and closing it brings them back.
 */
#include "screens/account/reports/TransactionForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/session/Director.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/DateUtils.h"
#include "engine/base/Globalization.h"

namespace vx {

namespace {

// Both constants point at the column that shows `winLose`; the points table has no exchange rate,
// so it comes one place earlier there.
constexpr int AMOUNT_COLUMN = 3;
constexpr int POINTS_COLUMN = 2;

QString money(double amount) {
    return Globalization::formatCurrency(amount);
}

} // namespace

UITransactionRecordRow::UITransactionRecordRow()
    : UITransactionRecordRow(viewSettings("lobby_common/UITransactionRecordRow")) {}

UITransactionRecordRow::UITransactionRecordRow(UISettings settings)
    : ReportRow(std::move(settings),
                {"startTime", "room", "exchangeRate", "winLose", "previousBalance", "newBalance", "remark"}) {}

void UITransactionRecordRow::loadFrom(const TransactionRecordData& record) {
    setColumns({DateUtils::formatDateTime(record.date), record.room, money(record.exchangeRate), money(record.winLose),
                money(record.previousBalance), money(record.newBalance), record.remark});
    column(AMOUNT_COLUMN).setTextColor(colorOf(record.winLose));
}

UITransactionFPPRecordRow::UITransactionFPPRecordRow()
    : UITransactionFPPRecordRow(viewSettings("lobby_common/UITransactionFPPRecordRow")) {}

UITransactionFPPRecordRow::UITransactionFPPRecordRow(UISettings settings)
    : ReportRow(std::move(settings),
                {"date", "itemName", "fppPurchase", "fppStart", "fppEnd", "fppType", "fppItemValueAmount"}) {}

// The points table reuses the fields of a money record: `room` holds the item's name, `winLose`
// the points, and `remark` the type. The order must follow the names in the constructor.
void UITransactionFPPRecordRow::loadFrom(const TransactionRecordData& record) {
    setColumns({DateUtils::formatDateTime(record.date), record.room, money(record.winLose),
                money(record.previousBalance), money(record.newBalance), record.remark,
                numberText(record.fppItemValueAmount)});
    column(POINTS_COLUMN).setTextColor(colorOf(record.winLose));
}

void TransactionForm::declareParts(PartBinder& parts) {
    DatedReport::declareParts(parts);
    parts.bind("transactionTitle", transactionTitle);
    parts.bind("fppTransactionTitle", fppTransactionTitle);
}

void TransactionForm::built() {
    DatedReport::built();
    keepLeft(*transactionTitle);
    keepLeft(*fppTransactionTitle);
    titleLabel->setText(Language::Obj().text("transactionreport", LetterCase::Upper));
    // Headings are assigned by position, so they must keep the order of the row's column names.
    transactionTitle->setHeadings(
        {"starttime", "room", "exchangerate", "amount", "beforeamount", "afteramount", "remark"});
    fppTransactionTitle->setHeadings({"date", "itemname", "fpppurchase", "fppstart", "fppend", "type", "valueamount"});
    moneyGrid.emplace(*recordHolder, PAGE_SIZE);
    pointsGrid.emplace(*recordHolder, PAGE_SIZE);
}

void TransactionForm::show() {
    DatedReport::show();
    Director::instance().showMenuAndScreenLayers(false);
    // Rows from an earlier opening go, while the chosen type stays.
    refreshGrid(selectedReportType_);
    // Replaces the heading set in `built`, so that it carries the player's currency as it is at
    // this opening.
    transactionTitle->column(AMOUNT_COLUMN)
        .setText(Language::Obj().text("amount") + Language::Obj().bracketed(UserData::player().currency));
}

void TransactionForm::Close() {
    // Asked before the base class closes the form, because afterwards the answer would be true and
    // the layers would stay hidden. On a repeated call they are left alone.
    if (!isClosed())
        Director::instance().showMenuAndScreenLayers(true);
    DatedReport::Close();
}

void TransactionForm::refreshGrid(const QString& reportType) {
    selectedReportType_ = reportType;
    // Also gives up a pending request, so an answer for the former type cannot land in the other
    // table.
    removeAllRows();
    transactionTitle->setVisible(!listsPoints());
    fppTransactionTitle->setVisible(listsPoints());
}

QString TransactionForm::endpoint() const {
    return GameSetting::Obj().authenticateConfigData.FullWinLoseURL();
}

int TransactionForm::showPage(const Json& answer) {
    std::vector<TransactionRecordData> records;
    // Reads into a local list first, so an unreadable answer leaves the grids untouched.
    loadEach(records, answer["resultList"]);
    if (listsPoints())
        pointsGrid.value().loadFrom(records);
    else
        moneyGrid.value().loadFrom(records);
    return int(records.size());
}

void TransactionForm::clearGrid() {
    // Empties both grids, since the type may already have changed when this runs.
    moneyGrid.value().removeAll();
    pointsGrid.value().removeAll();
}

} // namespace vx

/*
 * Draws a month as a grid of 42 day buttons and hands the tapped date to a callback. `pick` stores
 * the day to mark and the callback, and `showMonthOf` redraws the grid. Labels and taps both take
 * their dates from `firstOfMonth` through `dateOfCell`, so they agree.
 */
#include "screens/account/reports/CalendarForm.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"

#include <QLocale>

namespace vx {

namespace {

constexpr double DARKNESS = 0.5;

QLocale playersLocale() {
    return QLocale(Language::getLangStrByLangId(Language::langId()));
}

} // namespace

CalendarForm::CalendarForm() : ModalForm(viewSettings("lobby_common/TCalendar")) {}

void CalendarForm::declareParts(PartBinder& parts) {
    parts.show<UIImage>("popupBg");
    parts.bind("monthLabel", monthLabel);
    parts.bind("previousMonth", previousMonth);
    parts.bind("nextMonth", nextMonth);
    parts.bind("cancelButton", cancelButton);
    parts.bind("marker", marker);
    parts.bindEach("weekday", weekdays);
    parts.bindEach("day", cells, 0);
}

void CalendarForm::built() {
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        weekdays[day - Qt::Monday]->setText(playersLocale().standaloneDayName(day, QLocale::ShortFormat));
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // Closing comes first, so a callback that opens the picker again is not undone.
        cells[cell]->clickTap.connect(lifetime(), [this, cell] {
            Close();
            chosen.callOnce(dateOfCell(cell));
        });
    }
    // Counting from the first of a month avoids the clipping that `addMonths` applies to days such
    // as the 31st.
    previousMonth->clickTap.connect(lifetime(), [this] { showMonthOf(firstOfMonth.addMonths(-1)); });
    nextMonth->clickTap.connect(lifetime(), [this] { showMonthOf(firstOfMonth.addMonths(1)); });
    cancelButton->setText(Language::Obj().text("cancel"));
    cancelButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*cancelButton);
}

void CalendarForm::pick(QDate current, Callback<QDate> onChosen) {
    marked = current;
    chosen = std::move(onChosen);
    showMonthOf(current);
    showModal(DARKNESS);
}

// If the month starts on a Wednesday, day 3 of the week, the offset is 2: cell 2 is the first and
// cell 0 lies two days before it. The longest case, 31 days from a Sunday, needs 6 + 31 = 37
// cells.
QDate CalendarForm::dateOfCell(int cell) const {
    return firstOfMonth.addDays(cell - (firstOfMonth.dayOfWeek() - Qt::Monday));
}

void CalendarForm::showMonthOf(QDate date) {
    firstOfMonth = date.addDays(1 - date.day());
    monthLabel->setText(playersLocale().toString(firstOfMonth, Language::Obj().text("calendarmonth")));
    marker->setVisible(false);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const QDate day = dateOfCell(cell);
        cells[cell]->setVisible(day.month() == date.month());
        cells[cell]->setText(QString::number(day.day()));
        // The marked day may fall on a hidden cell of a neighbouring month, where no marker
        // belongs.
        if (day == marked && cells[cell]->visible()) {
            marker->setVisible(true);
            marker->setPosition(cells[cell]->position());
        }
    }
}

} // namespace vx

/*
 * Makes a button one of a report's inputs, with type deciding its caption, its choices and the
 * report it serves. An empty list from choices marks a date, which is picked in CalendarForm and
 * announced by onValueChanged. A filter is picked in UIRoomTypeDropDown, and selectInReport passes
 * its value to HistoryForm or TransactionForm. Both ways lead through setValue, which updates the
 * button before the report hears of it.
 */
#include "screens/account/reports/UIReportButton.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/DateUtils.h"
#include "screens/account/reports/CalendarForm.h"
#include "screens/account/reports/HistoryForm.h"
#include "screens/account/reports/TransactionForm.h"

namespace vx {

void UIReportButton::built() {
    // "From 2026-03-01 to 2026-03-07".
    static constexpr std::array CAPTIONS{"game", "type", "type", "from", "to"};
    // The captions stand in the order of Type, and at() throws for a type that has none.
    titleLabel->setText(Language::Obj().text(CAPTIONS.at(type)));
    setScaleWhenDown(1);
    // Going through showValue instead of setValue keeps the building of a button from changing its
    // report.
    showValue(choices().empty() ? DateUtils::formatCalendarDate(Clock::Obj().now()) : choices().front().value);
    clickTap.connect(lifetime(), [this] { openChooser(); });
}

void UIReportButton::CloseDatePicker() {
    if (CalendarForm* calendar = CalendarForm::ifShown())
        calendar->Close();
}

// The first choice is the one a new filter starts with. Three is the most that fits, since the
// drop-down has two options and leaves out the current value.
std::vector<UIReportButton::Choice> UIReportButton::choices() const {
    switch (type) {
    case TYPE_GAME:
        return {{"NIUNIU", "gameniuniu"}, {"VTRX", "gamesolvarra"}, {"ALL", "all"}};
    case TYPE_ROOM:
        return {{"Cash", "cash"}, {"Tournament", "tournament"}};
    case TYPE_TRANSACTION:
        return {{"Cash", "cash"}, {"BonusWallet", "bonuswallet"}, {"FppTransaction", "fpplabel"}};
    default:
        return {};
    }
}

void UIReportButton::setValue(const QString& value) {
    showValue(value);
    selectInReport();
}

void UIReportButton::showValue(const QString& value) {
    value_ = value;
    const auto offered = choices();
    if (offered.empty())
        return setText(value);
    // A filter keeps its text for a value that it does not offer.
    if (const auto choice = std::ranges::find(offered, value, &Choice::value); choice != offered.end())
        setText(Language::Obj().text(choice->textKey));
}

void UIReportButton::selectInReport() const {
    switch (type) {
    case TYPE_GAME:
        if (HistoryForm& history = HistoryForm::Obj(); history.selectedGame() != value_)
            history.setSelectedGame(value_);
        break;
    case TYPE_ROOM:
        if (HistoryForm& history = HistoryForm::Obj(); history.selectedReportType() != value_)
            history.setSelectedReportType(value_);
        break;
    case TYPE_TRANSACTION:
        if (TransactionForm& transactions = TransactionForm::Obj(); transactions.selectedReportType() != value_)
            transactions.refreshGrid(value_);
        break;
    // A date ends here, because its report learns of it from onValueChanged.
    default:
        break;
    }
}

void UIReportButton::openChooser() {
    if (choices().empty()) {
        // The day is stored as text such as "2026-03-07" before the signal goes out, so that a
        // listener reading value() finds the new date.
        const auto chooseDay = [this](QDate day) {
            setValue(day.toString(Qt::ISODate));
            onValueChanged(*this);
        };
        CalendarForm::Obj().pick(DateUtils::parseDate(value_).date(), {lifetime(), chooseDay});
    } else if (UIRoomTypeDropDown* open = UIRoomTypeDropDown::ifShown()) {
        open->Close();
    } else {
        UIRoomTypeDropDown::Obj().Show(*this);
    }
}

UIRoomTypeDropDown::UIRoomTypeDropDown() : UIHolder(viewSettings("lobby_common/room_drop_down")) {}

void UIRoomTypeDropDown::Show(UIReportButton& typeButton) {
    // Closing first drops the connections of the last opening. Without it, one tap on an option
    // would also set the button served before.
    Close();
    auto others = typeButton.choices();
    std::erase_if(others, [&](const auto& choice) { return choice.value == typeButton.value(); });
    for (std::size_t index = 0; index < options.size(); ++index) {
        // A room filter has one other value, so its second option is hidden.
        options[index]->setVisible(index < others.size());
        if (index >= others.size())
            continue;
        options[index]->setText(Language::Obj().text(others[index].textKey));
        // The handler keeps the button alive and holds its own copy of the value, since the list
        // of others is gone once Show returns.
        options[index]->clickTap.connect(whileOpen, [this, button = shared(&typeButton), value = others[index].value] {
            Close();
            button->setValue(value);
        });
    }
    // Sharing the button's parent puts both in the same coordinates, so the list can hang from the
    // button's bottom edge with their right edges in line.
    typeButton.parent()->addChild(shared(this));
    setPosition(typeButton.bounds().right() - width(), typeButton.bounds().bottom());
}

void UIRoomTypeDropDown::Close() {
    whileOpen.end();
    removeFromParent();
}

} // namespace vx

#include "screens/account/reports/UIReportButton.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/DateUtils.h"
#include "screens/account/reports/CalendarForm.h"

namespace vx {

void UIReportButton::built() {
    static constexpr std::array CAPTIONS{"game", "type", "type", "from", "todate"};
    titleLabel->setText(Language::Obj().text(CAPTIONS.at(type)));
    setScaleWhenDown(1);
    setValue(choices().empty() ? DateUtils::formatCalendarDate(Clock::Obj().now()) : choices().front().value);
    clickTap.connect(lifetime(), [this] { openChooser(); });
}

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
    value_ = value;
    const auto offered = choices();
    if (offered.empty())
        return setText(value);
    // A filter keeps its text for a value that it does not offer.
    if (const auto choice = std::ranges::find(offered, value, &Choice::value); choice != offered.end())
        setText(Language::Obj().text(choice->textKey));
}

void UIReportButton::choose(const QString& value) {
    if (value == value_)
        return;
    setValue(value);
    onValueChanged(value);
}

void UIReportButton::openChooser() {
    if (choices().empty()) {
        const auto chooseDay = [this](QDate day) { choose(day.toString(Qt::ISODate)); };
        CalendarForm::Obj().pick(DateUtils::parseDate(value_).date(), {lifetime(), chooseDay});
    } else if (UIRoomTypeDropDown* open = UIRoomTypeDropDown::ifShown()) {
        open->Close();
    } else {
        UIRoomTypeDropDown::Obj().Show(*this);
    }
}

UIRoomTypeDropDown::UIRoomTypeDropDown() : UIHolder(viewSettings("lobby_common/room_drop_down")) {}

void UIRoomTypeDropDown::Show(UIReportButton& typeButton) {
    Close();
    auto others = typeButton.choices();
    std::erase_if(others, [&](const auto& choice) { return choice.value == typeButton.value(); });
    for (std::size_t index = 0; index < options.size(); ++index) {
        options[index]->setVisible(index < others.size());
        if (index >= others.size())
            continue;
        options[index]->setText(Language::Obj().text(others[index].textKey));
        options[index]->clickTap.connect(whileOpen, [this, button = shared(&typeButton), value = others[index].value] {
            Close();
            button->choose(value);
        });
    }
    typeButton.parent()->addChild(shared(this));
    setPosition(typeButton.bounds().right() - width(), typeButton.bounds().bottom());
}

void UIRoomTypeDropDown::Close() {
    whileOpen.end();
    removeFromParent();
}

} // namespace vx

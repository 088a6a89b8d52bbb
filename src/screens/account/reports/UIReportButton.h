#pragma once

#include "client/widgets/LobbySingleton.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// A report's from or to date, which opens the calendar, or one of its filters, which opens a drop-down. A filter turns
/// its report to the value chosen.
class UIReportButton : public VxButton {
public:
    enum Type { TYPE_GAME, TYPE_ROOM, TYPE_TRANSACTION, TYPE_CALENDAR_FROM, TYPE_CALENDAR_TO };

    struct Choice {
        QString value;
        QString textKey;
    };

    UIReportButton(UISettings settings, Type type) : VxButton(std::move(settings)), type(type) {}

    /// A date was chosen in the calendar.
    Signal<UIReportButton&> onValueChanged;

    /// Closes the calendar, so that no date reaches a button any more.
    static void CloseDatePicker();

    const QString& value() const { return value_; }
    /// A filter also hands the value to its report, which then empties its rows, unless the report holds it already.
    void setValue(const QString& value);

    /// What a filter offers; nothing for a date.
    std::vector<Choice> choices() const;

private:
    void declareParts(PartBinder& parts) override { parts.bind("titleLabel", titleLabel); }
    void built() override;
    void openChooser();
    void showValue(const QString& value);
    void selectInReport() const;

    Part<UILabel> titleLabel;
    Type type;
    QString value_;
};

/// The other values of a filter, hanging below its button.
class UIRoomTypeDropDown : public UIHolder, public LobbySingleton<UIRoomTypeDropDown> {
public:
    UIRoomTypeDropDown();

    void Show(UIReportButton& typeButton);
    void Close();

private:
    void declareParts(PartBinder& parts) override { parts.bindEach("roomDropDownButton", options); }

    std::array<Part<VxButton>, 2> options;
    Lifetime whileOpen;
};

} // namespace vx

#pragma once

#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ModalForm.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

#include <QDate>

namespace vx {

/// The date picker: one month at a time, in the player's language. It closes when a day is chosen.
class CalendarForm : public ModalForm, public LobbySingleton<CalendarForm> {
public:
    CalendarForm();

    void pick(QDate current, Callback<QDate> onChosen);

private:
    static constexpr int DAYS_A_WEEK = 7;
    static constexpr int MOST_WEEKS = 6;

    void declareParts(PartBinder& parts) override;
    void built() override;

    void showMonthOf(QDate date);
    QDate dateOfCell(int cell) const;

    Part<UILabel> monthLabel;
    Part<VxButton> previousMonth;
    Part<VxButton> nextMonth;
    Part<VxButton> cancelButton;
    Part<UIImage> marker;
    std::array<Part<UILabel>, DAYS_A_WEEK> weekdays;
    std::array<Part<VxButton>, DAYS_A_WEEK * MOST_WEEKS> cells;

    QDate firstOfMonth;
    QDate marked;
    Callback<QDate> chosen;
};

} // namespace vx

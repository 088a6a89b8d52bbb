#include "screens/solvarra/SVPot.h"

#include "client/model/SeatRecords.h"
#include "engine/base/Globalization.h"

namespace vx {

namespace {

constexpr Rgb INACTIVE_AMOUNT = 0xF5E3B0;
constexpr Rgb ACTIVE_AMOUNT = 0x1B1710;

QString seatNumbers(const std::vector<int>& positions) {
    QStringList numbers;
    for (int seat = 0; seat < SEATS_PER_TABLE; ++seat) {
        const char* color = std::ranges::count(positions, seat) > 0 ? "#F2B04A" : "#4A5753";
        numbers.append(QString("<font color='%1'>%2</font>").arg(color).arg(seat + 1));
    }
    return numbers.join(' ');
}

} // namespace

void SVPot::declareParts(PartBinder& parts) {
    parts.bind("pot_active", pot_active);
    parts.bind("pot_inactive", pot_inactive);
    parts.bind("amtLabel", amtLabel);
    parts.bind("posLabel", posLabel);
}

void SVPot::show(double amount, const QString& currencySymbol, const std::vector<int>& positions, Look look) {
    value = amount;
    pot_active->setVisible(look == Look::Active);
    pot_inactive->setVisible(look == Look::Inactive);
    amtLabel->setText(currencySymbol + Globalization::formatCurrency(amount));
    amtLabel->setTextColor(look == Look::Active ? ACTIVE_AMOUNT : INACTIVE_AMOUNT);
    posLabel->setHtmlText(seatNumbers(positions));
    setVisible(true);
}

void SVPot::empty() {
    value = 0;
    setVisible(false);
}

} // namespace vx

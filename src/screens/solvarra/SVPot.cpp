/*
 * Shows a pot's amount and its seat numbers, and remembers the amount so that SVPotPools can add
 * up its pots.
 */
#include "screens/solvarra/SVPot.h"

#include "client/model/SeatRecords.h"
#include "engine/base/Globalization.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

namespace {

constexpr Rgb INACTIVE_AMOUNT = 0xF5E3B0;
constexpr Rgb ACTIVE_AMOUNT = 0x1B1710;

// Positions count from 0 and the numbers from 1, so positions 0 and 3 light 1 and 4. A repeated
// position changes nothing, and one outside the table is ignored.
QString seatNumbers(const std::vector<int>& positions) {
    QStringList numbers;
    for (int seat = 0; seat < SEATS_PER_TABLE; ++seat) {
        // A seat without a stake stays in its place, faint, so that the others are read as seat numbers.
        const char* color = std::ranges::count(positions, seat) > 0 ? "#F5E3B0" : "#46564F";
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

void SVPot::built() {
    useTileFace({amtLabel.get(), posLabel.get()});
}

void SVPot::show(double amount, const QString& currencySymbol, const std::vector<int>& positions) {
    value = amount;
    amtLabel->setText(currencySymbol + Globalization::formatCurrency(amount));
    posLabel->setHtmlText(seatNumbers(positions));
    // Showing resets the look, so the running pot has to be marked active after this call.
    setLook(Look::Inactive);
    setVisible(true);
}

void SVPot::setLook(Look look) {
    pot_active->setVisible(look == Look::Active);
    pot_inactive->setVisible(look == Look::Inactive);
    amtLabel->setTextColor(look == Look::Active ? ACTIVE_AMOUNT : INACTIVE_AMOUNT);
}

void SVPot::empty() {
    // The sum in SVPotPools takes in hidden pots too, so an amount left here would still be
    // counted.
    value = 0;
    setVisible(false);
}

} // namespace vx

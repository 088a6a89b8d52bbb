/*
 * Keeps a sum in cents and draws it as a pile of chips with a label. The stack itself flies to the
 * pot, so it cannot collect a new bet until it is home again. Both the natural end of a flight and
 * an interruption go through cleanup, which empties the stack, brings it back and reports to
 * whoever started the flight.
 */
#include "screens/solvarra/SVChipStack.h"

#include "client/widgets/ViewSettings.h"
#include "engine/base/Globalization.h"
#include "engine/display/Tween.h"
#include "screens/solvarra/Chips.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

namespace {

constexpr double CHIP_OFFSET = 2;
/// Enough for any amount below a quarter of a million. A taller stack would leave the table.
constexpr int MOST_CHIPS = 40;
constexpr double PLATE_PADDING = 10;
constexpr auto FLIGHT_TIME = 0.5s;

// 25 cents give "chip25cents"; from 100 cents on the name carries the amount instead, so 500 cents
// give "chip5".
QString pictureOf(Cents denomination) {
    return denomination < Cents(100) ? "chip" + QString::number(denomination.count()) + "cents"
                                     : "chip" + numberText(denomination.amount());
}

} // namespace

SVChip::SVChip(Cents denomination) : UIImage(solvarraPicture(pictureOf(denomination))), value(denomination) {}

SVChipStack::SVChipStack() : UIHolder(viewSettings("game_Solvarra/chip_stack")) {}

void SVChipStack::declareParts(PartBinder& parts) {
    parts.show<UIImage>("chipShadow");
    parts.bind("chipAmountPlate", chipAmountPlate);
    parts.bind("chipAmountLabel", chipAmountLabel);
}

void SVChipStack::built() {
    setTouchable(false);
    useTileFace({chipAmountLabel.get()});
    chips = add<Sprite>();
    home_ = position();
    draw();
}

void SVChipStack::setHome(QPointF place) {
    home_ = place;
    setPosition(place);
}

void SVChipStack::append(double amount) {
    // A bet placed in mid-flight ends that flight first, callback included, so the new amount is
    // not added to chips that are leaving.
    if (flight.isInUse())
        cleanup();
    total = total + Cents::nearest(amount);
    draw();
}

void SVChipStack::cleanup() {
    flight.end();
    total = Cents();
    setPosition(home_);
    draw();
    // The callback is taken out before it is called, so it runs once. It comes last, to find the
    // stack empty and at home.
    std::exchange(flightDone, {})();
}

void SVChipStack::draw() {
    chips->removeChildren();
    for (const Cents denomination : splitIntoChips(total, MOST_CHIPS)) {
        // Heights are negative because y grows downwards: the third chip lies at -4.
        const double height = chips->numChildren() * CHIP_OFFSET;
        chips->add<SVChip>(denomination)->setY(-height);
    }
    setVisible(total > Cents());
    writeAmount(total.amount());
}

void SVChipStack::writeAmount(double amount) {
    chipAmountLabel->setText(Globalization::formatCurrency(amount));
    // The plate ends 10 beyond the text. With the plate at 20, the label at 30 and a text 40 wide,
    // its width is 60.
    chipAmountPlate->setWidth(chipAmountLabel->bounds().left() + chipAmountLabel->textWidth() + PLATE_PADDING -
                              chipAmountPlate->x());
}

void SVChipStack::PlayChipsToPot(QPointF target, double amount, Callback<> done) {
    // A stack already in flight also answers at once; its first flight goes on undisturbed.
    if (total <= Cents() || flight.isInUse()) {
        done();
        return;
    }
    // Only the label changes; the total and the chips drawn stay as they are.
    if (amount > 0)
        writeAmount(amount);
    flightDone = std::move(done);
    tween(flight, *this, FLIGHT_TIME, Ease::ExpoOut)
        .position(target - QPointF(chipAmountPlate->bounds().right() / 2, 0))
        .then([this] { cleanup(); });
}

} // namespace vx

/*
 * Shows one mark at most: `showAt` sets the visibility of the whole row from `shown`, and the
 * hiding methods go through it too.
 */
#include "screens/solvarra/SeatMarks.h"

#include "screens/table/SeatRotation.h"

namespace vx {

void SeatMarks::built() {
    setTouchable(false);
    hideAll();
}

void SeatMarks::showAt(int localSeat) {
    shown = SeatRotation::isSeat(localSeat) ? localSeat : NO_SEAT;
    for (int seat = 0; seat < SEATS_PER_TABLE; ++seat)
        marks[seat]->setVisible(seat == shown);
}

void SeatMarks::hideAt(int localSeat) {
    if (shown == localSeat)
        hideAll();
}

} // namespace vx

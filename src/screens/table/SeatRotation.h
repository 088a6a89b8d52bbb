#pragma once

#include "client/model/SeatRecords.h"

namespace vx {

/// Maps the server's seats to the places on the screen. A seated player is always at the bottom place, with the others
/// in their order around him; an observer sees the server's own order.
class SeatRotation {
public:
    static constexpr int BOTTOM = 0;

    static constexpr bool isSeat(int seat) { return seat >= 0 && seat < SEATS_PER_TABLE; }

    constexpr explicit SeatRotation(int playerServerSeat = NO_SEAT)
        : turn(isSeat(playerServerSeat) ? playerServerSeat : 0) {}

    /// `NO_SEAT` for a seat that no table has.
    constexpr int serverSeatToLocalSeat(int serverSeat) const {
        return isSeat(serverSeat) ? (serverSeat - turn + SEATS_PER_TABLE) % SEATS_PER_TABLE : NO_SEAT;
    }
    constexpr int localSeatToServerSeat(int localSeat) const { return (localSeat + turn) % SEATS_PER_TABLE; }

private:
    int turn;
};

} // namespace vx

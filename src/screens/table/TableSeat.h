#pragma once

#include "client/protocol/SeatData.h"

namespace vx {

/// What the rules that both games share ask of a seat's view. A seat knows its table's data, but not its seat manager.
class TableSeat {
public:
    virtual ~TableSeat() = default;

    SeatData seatData;

    /// Shows the user here; null empties the seat and stops its timers.
    virtual void SetUser(UserData* user) = 0;
    /// Draws the occupant again: picture, chips and state.
    virtual void refreshData() = 0;
    virtual void refreshVipBadge() = 0;
    /// Stores and shows all that the occupant has at this table.
    virtual void setChips(double chips) = 0;
    /// Counts down the time that is left to an occupant who lost the connection. No time ends the count-down.
    virtual void setDisconnectExtraTimeCountDown(double seconds) = 0;
};

} // namespace vx

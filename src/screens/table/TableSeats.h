#pragma once

#include "client/protocol/GameScreenData.h"
#include "engine/base/Signal.h"
#include "screens/table/SeatRotation.h"
#include "screens/table/TableSeat.h"

#include <array>
#include <vector>

namespace vx {

inline constexpr std::array<int, SEATS_PER_TABLE> LOCAL_SEATS{0, 1, 2, 3, 4, 5};
/// How much of a wide stage's extra width each place moves by: none on the left, half in the middle, all on the right.
inline constexpr std::array<double, SEATS_PER_TABLE> SHARE_OF_GROWTH{0.5, 0, 0, 0.5, 1, 1};

/// The base of both seat managers: who sits at which of the six places, which free places are offered, and who plays.
/// It draws nothing; the game's manager supplies the views. Places are "local seats", counted from the bottom.
class TableSeats {
public:
    virtual ~TableSeats() = default;

    /// The player asks for this local seat.
    Signal<int> onClickSitDown;
    /// The player's playing mark was set, and with it whether he may stand up.
    Signal<bool> playerMayStandUp;

    /// Starts with six empty seats. An override prepares its seats first.
    virtual void Initialise(GameScreenData& tableData);
    /// Empties the seats and forgets what their users had at this table.
    virtual void Close();

    virtual TableSeat& seatAt(int localSeat) const = 0;
    /// The tapped sit-down button has been answered.
    virtual void hideSitDownSpinner() = 0;
    virtual void refreshLevelBar() = 0;
    virtual void clearCurrentPlayerTiles() = 0;

    /// `NO_SEAT` and null for a user who does not sit here.
    int localSeatOf(int userId) const;
    TableSeat* getExistingSeatByUserId(int userId) const;
    TableSeat* playerSeat() const;
    bool playerIsPlaying() const;
    std::vector<int> getListAllSeatedUsersId() const;

    /// Seats a user who has no seat yet, in the place of whoever sat there. The player turns the table. Null for a seat
    /// that no table has, and for the player's own seat when somebody else claims it.
    TableSeat* sitDown(UserData& user, int serverSeat);
    /// The player turns the table back.
    void standUp(int userId);
    void standUpAll();
    /// An observer is offered the free places among as many as the table has.
    void offerFreeSeats();

    void SetPlayingUser(int userId, bool isPlaying);
    void SetAllUsersNotPlaying();
    /// Marks the user by the server's word for his part in the running hand, such as "ingame" or "fold".
    virtual void UpdateUserState(int userId, const QString& state);

protected:
    /// Takes away what lies at a place, while the seat still holds its user, if it has one.
    virtual void clearPlace(int localSeat) = 0;
    virtual void offerSeat(int localSeat, bool isOffered) = 0;
    /// Moves everybody to his place under the new rotation. An override carries revealed hands along.
    virtual void swapSeats();
    /// The seat has a new occupant, or none.
    virtual void occupantChanged(int /*localSeat*/) {}
    virtual void playingMarkSet(int /*localSeat*/) {}

    /// Null before the first `Initialise`.
    GameScreenData* gameData = nullptr;

private:
    SeatRotation rotation() const;
    void occupy(int localSeat, UserData& user);
    void vacate(int localSeat);
    void release(int localSeat);
    void setPlaying(int localSeat, bool isPlaying);
};

} // namespace vx

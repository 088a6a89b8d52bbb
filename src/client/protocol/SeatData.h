#pragma once

#include "client/model/UserData.h"
#include "client/protocol/GameScreenData.h"

namespace vx {

/// The state behind one seat view. The chips and flags are the seated user's at this table and are kept in the user's
/// record, so they follow the user to another view. An empty seat reads 0 and false, and takes no writes.
class SeatData {
public:
    /// The server seat that the view shows.
    int position = 0;
    GameScreenData* gameData = nullptr;
    UserData* user = nullptr;
    QString currentState;
    /// The seconds left to a player who lost the connection; -1 for none.
    double disconnectExtraTime = -1;
    Lifetime disconnectExtraTimeTimer;
    Lifetime timeoutOutState;

    void initialise(int seatPosition, GameScreenData& tableData);
    /// Forgets the outcome of the hand.
    void resetStateMessage();
    /// The table no longer shows the hand: forgets its outcome and that the user was dealt into it.
    void forgetHand();

    double ChipsOfExistingUser() const { return read(&UserGameData::chips); }
    bool IsAway() const { return read(&UserGameData::isAway); }
    bool IsFold() const { return read(&UserGameData::isFold); }
    bool IsLoser() const { return read(&UserGameData::isLoser); }
    bool IsMuck() const { return read(&UserGameData::isMuck); }
    bool IsWinner() const { return read(&UserGameData::isWinner); }
    bool IsWinnerByOthersFold() const { return read(&UserGameData::isWinnerByOthersFold); }
    /// A user who sits out never plays.
    bool userIsPlaying() const { return !IsAway() && read(&UserGameData::isPlaying); }
    /// Away, and no longer part of the hand that the table shows: neither dealt into it nor marked by its outcome.
    bool showsAway() const;
    /// Dealt into the hand that the table shows and not folded, even when marked away since: what he holds of it stays
    /// on show.
    bool holdsHand() const { return read(&UserGameData::isDealtIn) && !IsFold(); }

    void setChipsOfExistingUser(double chips) { write(&UserGameData::chips, chips); }
    void setIsAway(bool away) { write(&UserGameData::isAway, away); }
    void setIsFold(bool fold) { write(&UserGameData::isFold, fold); }
    void setIsLoser(bool loser) { write(&UserGameData::isLoser, loser); }
    void setIsMuck(bool muck) { write(&UserGameData::isMuck, muck); }
    void setIsWinner(bool winner) { write(&UserGameData::isWinner, winner); }
    void setIsWinnerByOthersFold(bool winner) { write(&UserGameData::isWinnerByOthersFold, winner); }
    /// Playing also deals the user into the hand that the table shows.
    void setUserIsPlaying(bool playing);

private:
    UserGameData* userAtTable() const;

    template <typename T>
    T read(T UserGameData::* field) const {
        const UserGameData* state = userAtTable();
        return state ? state->*field : T{};
    }

    template <typename T>
    void write(T UserGameData::* field, T value) {
        if (UserGameData* state = userAtTable())
            state->*field = value;
    }
};

} // namespace vx

/*
 * Works out what a seat shows from the flags in its user's record for this table.
 */
#include "client/protocol/SeatData.h"

namespace vx {

void SeatData::initialise(int seatPosition, GameScreenData& tableData) {
    position = seatPosition;
    gameData = &tableData;
}

void SeatData::resetStateMessage() {
    if (UserGameData* state = userAtTable())
        state->resetStates();
}

void SeatData::forgetHand() {
    resetStateMessage();
    write(&UserGameData::isDealtIn, false);
}

// An away player who folded, won or lost is not shown as away until those marks are cleared.
bool SeatData::showsAway() const {
    const bool marked = IsWinner() || IsWinnerByOthersFold() || IsLoser() || IsFold();
    return IsAway() && !marked && !read(&UserGameData::isDealtIn);
}

// An away user is dealt in but not marked as playing. Passing false leaves isDealtIn as it was, so
// the hand stays on show until forgetHand.
void SeatData::setUserIsPlaying(bool playing) {
    write(&UserGameData::isPlaying, playing && !IsAway());
    if (playing)
        write(&UserGameData::isDealtIn, true);
}

// Null for an empty seat and before initialise, which read and write both allow for.
UserGameData* SeatData::userAtTable() const {
    return user && gameData ? user->GetGameData(gameData->tableActorId()) : nullptr;
}

} // namespace vx

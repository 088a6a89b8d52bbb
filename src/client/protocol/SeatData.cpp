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

UserGameData* SeatData::userAtTable() const {
    return user && gameData ? user->GetGameData(gameData->tableActorId()) : nullptr;
}

} // namespace vx

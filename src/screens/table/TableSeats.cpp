/*
 * Keeps track of who sits where, in two numberings: the server's seats, which each user remembers
 * per table, and the local places on the screen. A SeatRotation made from the player's own server
 * seat translates between them, so that he appears at the bottom. When he sits down or stands up
 * the rotation changes, and swapSeats puts everyone in place again. Initialise has to come first,
 * because the other steps read the table through gameData.
 */
#include "screens/table/TableSeats.h"

#include "client/model/UserData.h"

namespace vx {

void TableSeats::Initialise(GameScreenData& tableData) {
    gameData = &tableData;
    // A server seat left from an earlier binding would turn the rotation, so it goes before the
    // places are set up.
    UserData::player().RemoveServerSeat(gameData->tableActorId());
    for (const int localSeat : LOCAL_SEATS) {
        seatAt(localSeat).seatData.initialise(localSeat, tableData);
        vacate(localSeat);
    }
    offerFreeSeats();
}

void TableSeats::Close() {
    standUpAll();
}

int TableSeats::localSeatOf(int userId) const {
    for (const int localSeat : LOCAL_SEATS) {
        const UserData* user = seatAt(localSeat).seatData.user;
        if (user && user->id == userId)
            return localSeat;
    }
    return NO_SEAT;
}

TableSeat* TableSeats::getExistingSeatByUserId(int userId) const {
    const int localSeat = localSeatOf(userId);
    return localSeat == NO_SEAT ? nullptr : &seatAt(localSeat);
}

// Only the bottom place is looked at, and the user is compared by address, because somebody else
// may sit there while the player observes. sitDown must therefore be given the UserData::player()
// object itself, not a copy.
TableSeat* TableSeats::playerSeat() const {
    TableSeat& bottom = seatAt(SeatRotation::BOTTOM);
    return bottom.seatData.user == &UserData::player() ? &bottom : nullptr;
}

bool TableSeats::playerIsPlaying() const {
    const TableSeat* seat = playerSeat();
    return seat && seat->seatData.userIsPlaying();
}

std::vector<int> TableSeats::getListAllSeatedUsersId() const {
    std::vector<int> ids;
    for (const int localSeat : LOCAL_SEATS) {
        if (const UserData* user = seatAt(localSeat).seatData.user)
            ids.push_back(user->id);
    }
    return ids;
}

// Returns null and changes nothing when the server seat has no local place or its place is already
// the player's. Any other occupant is released first.
TableSeat* TableSeats::sitDown(UserData& user, int serverSeat) {
    const int claimed = rotation().serverSeatToLocalSeat(serverSeat);
    if (claimed == NO_SEAT || &seatAt(claimed) == playerSeat())
        return nullptr;

    release(claimed);
    user.AddServerSeat(gameData->tableActorId(), serverSeat);
    if (&user == &UserData::player())
        swapSeats();
    // Translated a second time, because the rotation has turned if the player himself sat down:
    // the place claimed above may now belong to another server seat.
    const int localSeat = rotation().serverSeatToLocalSeat(serverSeat);
    occupy(localSeat, user);
    offerFreeSeats();
    return &seatAt(localSeat);
}

void TableSeats::standUp(int userId) {
    const int localSeat = localSeatOf(userId);
    if (localSeat == NO_SEAT)
        return;
    // Asked before the release, after which the bottom place is empty and playerSeat finds nobody.
    const bool isPlayer = &seatAt(localSeat) == playerSeat();
    release(localSeat);
    if (isPlayer)
        swapSeats();
    offerFreeSeats();
}

void TableSeats::standUpAll() {
    for (const int localSeat : LOCAL_SEATS)
        release(localSeat);
    offerFreeSeats();
}

void TableSeats::SetPlayingUser(int userId, bool isPlaying) {
    if (const int localSeat = localSeatOf(userId); localSeat != NO_SEAT)
        setPlaying(localSeat, isPlaying);
}

void TableSeats::SetAllUsersNotPlaying() {
    for (const int localSeat : LOCAL_SEATS)
        setPlaying(localSeat, false);
}

// Marks are only set here, not cleared, and the word's case does not matter. "Fold" marks the fold
// and, without a winner's or loser's mark, takes the user out of play, while "InBet" puts him in.
void TableSeats::UpdateUserState(int userId, const QString& state) {
    TableSeat* seat = getExistingSeatByUserId(userId);
    if (!seat)
        return;
    SeatData& marks = seat->seatData;
    const QString word = state.toLower();
    if (word == "win" || word == "awarded")
        marks.setIsWinner(true);
    else if (word == "fold")
        marks.setIsFold(true);
    else if (word == "lose")
        marks.setIsLoser(true);

    const bool isInHand = word == "inbet" || word == "indiscard" || word == "ingame";
    SetPlayingUser(userId, isInHand || marks.IsWinner() || marks.IsLoser());
}

// Call it once the player's server seat has changed. All users are collected before any is placed,
// since a new place may still hold somebody else. They keep their server seats, from which their
// new places follow; a user whose seat has no local place is not shown.
void TableSeats::swapSeats() {
    std::vector<UserData*> users;
    for (const int localSeat : LOCAL_SEATS) {
        SeatData& seat = seatAt(localSeat).seatData;
        if (seat.user)
            users.push_back(seat.user);
        vacate(localSeat);
        seat.position = rotation().localSeatToServerSeat(localSeat);
    }
    for (UserData* user : users) {
        const int localSeat = rotation().serverSeatToLocalSeat(user->GetMultiServerSeat(gameData->tableActorId()));
        if (localSeat != NO_SEAT)
            occupy(localSeat, *user);
    }
}

SeatRotation TableSeats::rotation() const {
    return SeatRotation(UserData::player().GetMultiServerSeat(gameData->tableActorId()));
}

void TableSeats::occupy(int localSeat, UserData& user) {
    seatAt(localSeat).SetUser(&user);
    occupantChanged(localSeat);
}

void TableSeats::vacate(int localSeat) {
    // This must be asked while the occupant is still there, since playerSeat goes by him.
    if (&seatAt(localSeat) == playerSeat())
        clearCurrentPlayerTiles();
    clearPlace(localSeat);
    seatAt(localSeat).SetUser(nullptr);
    occupantChanged(localSeat);
}

// Unlike vacate, which only empties the place on the screen, this also makes the user forget his
// server seat and resets his game data for this table. The pointer is taken first because vacate
// clears it.
void TableSeats::release(int localSeat) {
    UserData* user = seatAt(localSeat).seatData.user;
    if (!user)
        return;
    vacate(localSeat);
    user->RemoveServerSeat(gameData->tableActorId());
    if (UserGameData* state = user->GetGameData(gameData->tableActorId()))
        *state = {};
}

void TableSeats::offerFreeSeats() {
    const bool playerMaySit = !playerSeat() && !gameData->IsTourTable();
    const int seatsPerTable = gameData->table->tableInfo.seatsPerTable;
    // Every place is told, so that earlier offers are withdrawn too. At a table for six, local
    // seat 5 can be offered but 6 cannot.
    for (const int localSeat : LOCAL_SEATS)
        offerSeat(localSeat, playerMaySit && localSeat < seatsPerTable && !seatAt(localSeat).seatData.user);
}

void TableSeats::setPlaying(int localSeat, bool isPlaying) {
    SeatData& marks = seatAt(localSeat).seatData;
    marks.setUserIsPlaying(isPlaying);
    playingMarkSet(localSeat);
    seatAt(localSeat).refreshData();
    // The player may stand up when he is out of the hand, has folded or has won; TableScreen
    // narrows this further by mode and kind of table.
    if (&seatAt(localSeat) == playerSeat())
        playerMayStandUp(!marks.userIsPlaying() || marks.IsFold() || marks.IsWinner());
}

} // namespace vx

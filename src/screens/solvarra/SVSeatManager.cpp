/*
 * Drives the middle of the table by turning calls made with a user id or a server seat into
 * changes at a local seat. The parts are bound first, then `built` wires them and spreads them
 * over the stage, and `Initialise` connects the seats and pots to the table's data and empties the
 * table. A discard runs in a loop: opening the choice enables the player's bar, a tap goes to
 * `discardChoice`, its `sent` signal closes the choice with the tile still raised, and
 * `DiscardTileNow` later moves the tile to the pile. Seats and the player's bar share the state
 * kept in `seatData` and `gameData`.
 */
#include "screens/solvarra/SVSeatManager.h"

#include "client/config/SoundManager.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

namespace {

constexpr int LOWER_LEFT = 1;
constexpr int TOP = 3;

/// Whose tiles lie face down: a player marked away in the middle of the hand still holds his.
bool isStillInHand(const SeatData& seat) {
    return seat.holdsHand() && !seat.IsWinner();
}

/// On a stage taller than the design the felt stretches: the bottom row keeps to the bottom edge, the middle column
/// and the lower side places to the middle, and the top row to the top, where the hands revealed beside the upper
/// side places pass above the top place's.
constexpr std::array SHARE_OF_HEIGHT_GROWTH{1.0, 0.5, 0.0, 0.0, 0.0, 0.5};
constexpr double MIDDLE = 0.5;
constexpr double BOTTOM_ROW = 1;

void moveBy(DisplayObject& view, QPointF distance) {
    view.setPosition(view.position() + distance);
}

} // namespace

SVSeatManager::SVSeatManager(UISettings settings, GameScreenData& tableData, TableStatus& status)
    : UIHolder(std::move(settings)), status(status), discardChoice(tableData) {
    // Set before `built` runs, which hands `*gameData` to the dice.
    gameData = &tableData;
}

void SVSeatManager::declareParts(PartBinder& parts) {
    parts.bind("sitDownButtons", sitDownButtons);
    parts.bindEach("seat", seats, 0);
    parts.bindEach("chipStack", chipStacks, 0);
    parts.bind("highlights", highlights);
    parts.bind("dealerFlags", dealerFlags);
    parts.bind("playerTileHolder", playerTileHolder);
    parts.bind("discardPile", discardPile);
    parts.bind("potPools", potPools);
    parts.bind("diceLocation", diceLocation);
    parts.bind("currentPlayerCountDown", currentPlayerCountDown);
    parts.bind("noticeCountDownLabel", noticeCountDownLabel);
    parts.bind("levelBar", levelBar);
}

void SVSeatManager::built() {
    useTileFace({noticeCountDownLabel.get(), sitDownButtons.get()});
    // Kept from the layout, because `occupantChanged` moves the button to another offset while the
    // player sits here and needs this one to put it back.
    bottomFlagOffset = flagOffset(SeatRotation::BOTTOM);
    spreadOverStage();
    currentPlayerCountDown->follow(status);
    // The dice need the bound `diceLocation`, so they are made here and not in the constructor.
    // Until then `dice()` throws, as its optional is empty.
    dice_.emplace(*diceLocation, *gameData);
    dice().finished.connect(lifetime(), [this](int dealerId) { refreshDealerFlags(dealerId); });
    sitDownButtons->onClickSitDown.connect(lifetime(), [this](int localSeat) { onClickSitDown(localSeat); });
    playerTileHolder->onClickTile.connect(lifetime(), [this](int code) { discardChoice.choose(code); });
    // The sent tile stays raised and selected, so that `DiscardTileNow` takes that very tile when
    // the hand holds two of the same code.
    discardChoice.sent.connect(lifetime(), [this] { DisablePlayerToChooseDiscardTile(Selection::Keep); });
}

void SVSeatManager::spreadOverStage() {
    const double growth = DeviceInfo::StageWidth() - layoutSize().width();
    // The width may also shrink, giving a negative growth, while the height never counts as less
    // than the design's. With 100 of extra height the bottom seat moves down by 100, local seats 1
    // and 5 by 50, and the upper three stay.
    const double heightGrowth = std::max(DeviceInfo::StageHeight() - layoutSize().height(), 0.0);
    for (const int localSeat : LOCAL_SEATS) {
        const QPointF shift(growth * SHARE_OF_GROWTH[localSeat], heightGrowth * SHARE_OF_HEIGHT_GROWTH[localSeat]);
        // Seat, light and dealer's button move by the same shift, which keeps the offsets between
        // them that `flagOffset` measures.
        moveBy(seatAt(localSeat), shift);
        moveBy(highlights->markAt(localSeat), shift);
        moveBy(dealerFlags->markAt(localSeat), shift);
        // The home is moved, not just the picture, since `findChipXYbyPlayerPosition` gives out
        // the home as the place of the seat's chips.
        chipStacks[localSeat]->setHome(chipStacks[localSeat]->home() + shift);
        sitDownButtons->lowerButton(localSeat, shift.y());
    }
    const QPointF middle(growth / 2, heightGrowth * MIDDLE);
    moveBy(*discardPile, middle);
    moveBy(*diceLocation, middle);
    moveBy(*potPools, {0, middle.y()});
    moveBy(*noticeCountDownLabel, {0, middle.y()});
    moveBy(*currentPlayerCountDown, {middle.x(), heightGrowth * BOTTOM_ROW});
    // No sideways shift here: the bar centres itself on the stage at each layout and would
    // overwrite it.
    moveBy(*playerTileHolder, {0, heightGrowth * BOTTOM_ROW});
    moveBy(*levelBar, {0, heightGrowth * BOTTOM_ROW});
}

void SVSeatManager::Initialise(GameScreenData& tableData) {
    for (const int localSeat : LOCAL_SEATS)
        seatAt(localSeat).Initialise(localSeat, tableData, status, *playerTileHolder);
    TableSeats::Initialise(tableData);
    potPools->Initialise(tableData, *this);
    // Comes last, and also sets the dealer in `tableData` to -1, so a dealer must be named after
    // this call.
    clearTable();
}

void SVSeatManager::Close() {
    clearTable();
    TableSeats::Close();
}

void SVSeatManager::clearTable() {
    clearAllTilesAndStates();
    potPools->Close();
    clearChipStacks();
    discardPile->reset();
    // Stops the dice as well, and with no user of id -1 seated no button shows.
    refreshDealerFlags(-1);
    hideInTurnHighlights();
}

// The pointers stay owned by this holder and must not be kept beyond its life.
std::vector<const DisplayObject*> SVSeatManager::uncoveredParts() const {
    std::vector<const DisplayObject*> parts{playerTileHolder.get(), potPools.get(), currentPlayerCountDown.get()};
    for (const auto& stack : chipStacks)
        parts.push_back(stack.get());
    return parts;
}

SVSeat* SVSeatManager::seatOfUser(int userId) const {
    const int localSeat = localSeatOf(userId);
    return localSeat == NO_SEAT ? nullptr : &seatAt(localSeat);
}

SVChipStack* SVSeatManager::findChipStackByUserId(int userId) const {
    const int localSeat = localSeatOf(userId);
    return localSeat == NO_SEAT ? nullptr : chipStacks[localSeat].get();
}

// Looks for the seat by the server's numbering, which differs from the local one when the table is
// turned. An unknown position gives the point (0, 0), which can't be told from a real place.
QPointF SVSeatManager::findChipXYbyPlayerPosition(int serverSeat) const {
    for (const int localSeat : LOCAL_SEATS) {
        if (seatAt(localSeat).seatData.position == serverSeat)
            return chipStacks[localSeat]->home();
    }
    return {};
}

void SVSeatManager::UpdateUserState(int userId, const QString& state) {
    // The base call comes first, because the tests below read the state that it stores.
    TableSeats::UpdateUserState(userId, state);
    SVSeat* seat = seatOfUser(userId);
    // A winner's tiles are left as they are, a loser's are taken away, and anyone else gets a full
    // hand or none, depending on whether he still holds one.
    if (seat && !seat->seatData.IsWinner())
        seat->ShowNumberOfTiles(isStillInHand(seat->seatData) && !seat->seatData.IsLoser() ? handSize() : 0);
}

void SVSeatManager::showInitialOtherTiles() {
    for (const auto& seat : seats) {
        if (seat->seatData.holdsHand())
            seat->ShowNumberOfTiles(handSize());
    }
}

void SVSeatManager::appendOneTileForPlayers() {
    for (const auto& seat : seats) {
        if (isStillInHand(seat->seatData)) {
            // The count is set to the plain hand size before the drawn tile is added: with a hand
            // size of 13, the seat is told 13 and then gets one more.
            seat->ShowNumberOfTiles(handSize());
            seat->otherTileHolder->appendTile();
        }
    }
}

void SVSeatManager::showOwnTiles(const Hand& hand) {
    if (playerSeat())
        playerTileHolder->showTiles(hand);
}

void SVSeatManager::DiscardTileNow(SVSeat& seat, TileData tile) {
    // The tile of a winner or of a player who folded is not taken from any bar. It goes to the
    // pile with the `x` and `y` it came with.
    if (!seat.seatData.IsWinner() && !seat.seatData.IsFold()) {
        // Both branches give a point in this holder's space. For the player, `remove` also closes
        // the gap in his bar, and falls back to the bar's own position if the tile is not there.
        const QPointF from = &seat == playerSeat() ? playerTileHolder->remove(tile.value)
                                                   : seat.position() + seat.otherTileHolder->position();
        seat.otherTileHolder->removeTile(handSize());
        // The start of the flight is told in the pile's space: from (300, 500), with the pile at
        // (200, 150), it is (100, 350).
        tile.x = from.x() - discardPile->x();
        tile.y = from.y() - discardPile->y();
    }
    discardPile->append(tile);
}

void SVSeatManager::placeChip(int userId, double amount) {
    if (SVChipStack* stack = findChipStackByUserId(userId))
        stack->append(amount);
}

void SVSeatManager::clearChipStacks() {
    for (const auto& stack : chipStacks)
        stack->cleanup();
}

// The records are reset before `clearAllTiles` refreshes the seats, or they would show the old
// hand again.
void SVSeatManager::clearAllTilesAndStates() {
    for (const auto& seat : seats)
        seat->seatData.forgetHand();
    clearAllTiles();
}

void SVSeatManager::clearAllTilesAndOutcomes() {
    for (const auto& seat : seats)
        seat->seatData.resetStateMessage();
    clearAllTiles();
}

void SVSeatManager::clearAllTiles() {
    for (const auto& seat : seats) {
        seat->ShowNumberOfTiles(0);
        seat->displayUserName();
        seat->refreshData();
    }
    clearCurrentPlayerTiles();
}

void SVSeatManager::clearCurrentPlayerTiles() {
    // Closes the choice before the bar is emptied, so no tap can choose a tile that is going. It
    // signals `choosingSet(false)` even if no choice was open.
    DisablePlayerToChooseDiscardTile();
    playerTileHolder->removeAllTilesAndAnimations();
}

void SVSeatManager::startCountDowns(double seconds) {
    for (const auto& seat : seats) {
        // Winners and seats without tiles get no time, as they have nothing left to decide.
        if (isStillInHand(seat->seatData) && !seat->noTileAtHand())
            seat->startCountDown(seconds);
    }
}

void SVSeatManager::stopCountDowns() {
    for (const auto& seat : seats)
        seat->stopCountDown();
}

void SVSeatManager::EnablePlayerToChooseDiscardTile(Seconds timeLimit) {
    discardChoice.open(timeLimit);
    // A tile left raised by the last choice must drop first: the bar ignores taps on the selected
    // tile, so it could not be chosen again.
    playerTileHolder->resetAndRemoveAllTweens();
    playerTileHolder->setEnabled(true);
    // The time shown is shorter than the real limit by the margin. A limit below the margin shows
    // zero, not a negative time.
    startCountDowns(std::max(timeLimit - DiscardChoice::SAFETY_MARGIN, Seconds::zero()).count());
    SoundManager::Play(SoundManager::SND_DRAW_A_TILE);
    choosingSet(true);
}

void SVSeatManager::DisablePlayerToChooseDiscardTile(Selection selection) {
    discardChoice.close();
    playerTileHolder->setEnabled(false);
    // With `Keep` the bar is only locked, and the raised tile stays until it is removed or the bar
    // is next reset.
    if (selection == Selection::Drop)
        playerTileHolder->resetAndRemoveAllTweens();
    choosingSet(false);
}

// Reached both from outside and from the dice when a roll finishes. The id is stored, so that
// `placeDealerFlag` can find the dealer again after the seats turn.
void SVSeatManager::refreshDealerFlags(int userId) {
    dice().stop();
    gameData->dealerID = userId;
    placeDealerFlag();
}

void SVSeatManager::placeDealerFlag() {
    dealerFlags->showAt(localSeatOf(gameData->dealerID));
}

void SVSeatManager::clearPlace(int localSeat) {
    chipStacks.at(localSeat)->cleanup();
    dealerFlags->hideAt(localSeat);
    highlights->hideAt(localSeat);
}

// The bars stay with their seats while the users move, so the holdings are noted by user id before
// the base call and handed out after it. If user 7 goes from local seat 2 to 4, the bar at 4 takes
// over what the bar at 2 held.
void SVSeatManager::swapSeats() {
    std::vector<std::pair<int, SVOtherTileBar::Holding>> holdings;
    for (const auto& seat : seats) {
        if (const UserData* user = seat->seatData.user)
            holdings.emplace_back(user->id, seat->otherTileHolder->holding());
    }
    TableSeats::swapSeats();
    for (const auto& [userId, holding] : holdings) {
        if (SVSeat* seat = seatOfUser(userId))
            seat->takeOverTiles(holding);
    }
    placeDealerFlag();
}

void SVSeatManager::occupantChanged(int localSeat) {
    if (localSeat != SeatRotation::BOTTOM)
        return;
    // The player's seat makes room for his tiles. The dealer's button keeps beside it, on the side that faces the
    // table, as it does at the lower left place.
    const bool holdsPlayer = playerSeat() != nullptr;
    SVSeat& seat = seatAt(localSeat);
    // The shift is measured from where the seat stands now, so a repeated call moves nothing. With
    // the seat at x 480 and the lower left one at 150, the first call shifts by -330 and the next
    // by 0.
    const double shift = seatAt(holdsPlayer ? LOWER_LEFT : TOP).x() - seat.x();
    moveBy(seat, {shift, 0});
    moveBy(highlights->markAt(localSeat), {shift, 0});
    // Placed from the seat's new position, so this must follow the seat's move.
    dealerFlags->markAt(localSeat).setPosition(seat.position() +
                                               (holdsPlayer ? flagOffset(LOWER_LEFT) : bottomFlagOffset));
    levelBar->setVisible(holdsPlayer);
    if (holdsPlayer)
        refreshLevelBar();
}

QPointF SVSeatManager::flagOffset(int localSeat) const {
    return dealerFlags->markAt(localSeat).position() - seatAt(localSeat).position();
}

void SVSeatManager::playingMarkSet(int localSeat) {
    SVSeat& seat = seatAt(localSeat);
    if (seat.seatData.userIsPlaying())
        return;
    seat.stopCountDown();
    // A player marked away in the middle of a hand loses only his count-down. His tiles go once he
    // holds no hand.
    if (!seat.seatData.holdsHand())
        seat.ShowNumberOfTiles(0);
}

} // namespace vx

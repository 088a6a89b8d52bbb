#include "screens/solvarra/SVSeat.h"

#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/solvarra/SVTileBar.h"
#include "screens/table/TableStatus.h"

namespace vx {

namespace {

constexpr auto ACTION_SHOWN_FOR = 5s;
/// In the order of the states.
constexpr std::array STATE_WORDS{"call", "raise", "allin", "check", "fold", "idle"};

constexpr ColorMatrixFilter FOLD_LOOK{{0.2225, 0.7169, 0.0606, 0,   0, //
                                       0.2225, 0.7169, 0.0606, 0,   0, //
                                       0.2225, 0.7169, 0.0606, 0,   0, //
                                       0,      0,      0,      0.9, 0}};
constexpr GlowFilter WINNER_GLOW{.color = 0xFCD30A, .strength = 1, .blur = 30};

std::optional<Filter> filterIf(bool applies, const Filter& filter) {
    return applies ? std::optional(filter) : std::nullopt;
}

} // namespace

void SVSeat::declareParts(PartBinder& parts) {
    SeatView::declareParts(parts);
    parts.bind("posLabel", posLabel);
    parts.bind("timeClipFace", timeClipFace);
    parts.bind("timeClip", timeClip);
    parts.bind("otherTileHolder", otherTileHolder);
}

void SVSeat::built() {
    SeatView::built();
    setTouchable(false);
    // A revealed hand lies over everything, the flag included.
    addChild(otherTileHolder);
    otherTileHolder->changed.connect(lifetime(), [this] { placeRevealedTiles(); });
    stopCountDown();
}

void SVSeat::Initialise(int localSeat, GameScreenData& gameData, TableStatus& tableStatus, SVTileBar& playerTiles) {
    status = &tableStatus;
    ownTiles = &playerTiles;
    SeatView::Initialise(localSeat, gameData);
}

void SVSeat::occupantChanged() {
    stopCountDown();
    seatData.timeoutOutState.end();
    seatData.currentState.clear();
    playerState.reset();
    otherTileHolder->ShowTiles(0);
    if (std::exchange(lightsOwnTiles, false))
        ownTiles->setFilter(std::nullopt);
    displayUserName();
}

void SVSeat::refreshOccupant() {
    posLabel->setText(QString::number(seatData.position + 1));
    refreshStanding();
}

void SVSeat::refreshStanding() {
    refreshFinalStateDisplay();
    setFilter(filterIf(finalStateKey() == "fold", FOLD_LOOK));

    const bool glows = seatData.IsWinner() && !seatData.IsAway();
    lightsOwnTiles = holdsPlayer();
    otherTileHolder->setFilter(filterIf(glows, WINNER_GLOW));
    if (lightsOwnTiles)
        ownTiles->setFilter(filterIf(glows, WINNER_GLOW));
}

void SVSeat::displayUserName() {
    if (seatData.user)
        showLine(seatData.user->nickName().toUpper(), IDLE_STATE);
}

void SVSeat::showStateMessage(const QString& word) {
    if (!seatData.user)
        return;
    const QString key = word.toLower();
    markOccupant(key);
    if (seatData.IsAway()) {
        displayUserName();
        return;
    }

    const bool isDone =
        seatData.IsWinner() || seatData.IsWinnerByOthersFold() || seatData.IsLoser() || seatData.IsFold();
    const QString line = (isDone ? seatData.user->nickName() : Language::Obj().textOrKey(key)).toUpper();
    if (std::exchange(seatData.currentState, line) != line) {
        seatData.timeoutOutState.end();
        Clock::Obj().every(seatData.timeoutOutState, ACTION_SHOWN_FOR, [this] { displayUserName(); });
    }
    const auto known = std::find(STATE_WORDS.begin(), STATE_WORDS.end(), key);
    showLine(line, known == STATE_WORDS.end() ? IDLE_STATE : State(known - STATE_WORDS.begin()));
}

void SVSeat::showLine(const QString& text, State state) {
    nameOrActionLabel->jumpToFrame(state);
    nameOrActionLabel->setText(text);
    if (std::exchange(playerState, state) != state && holdsPlayer())
        status->setLastingState(Language::Obj().text(STATE_WORDS[state], LetterCase::Upper));
    refreshStanding();
}

void SVSeat::startCountDown(double seconds) {
    if (!seatData.user || seatData.IsWinner() || seatData.IsLoser() || seatData.IsFold())
        return;
    stopCountDown();
    if (holdsPlayer()) {
        runsOwnCountDown = true;
        status->startCountDown(Seconds(seconds));
        SoundManager::Play(SoundManager::SND_COUNTDOWN_STARTING);
        return;
    }

    timeClipFace->setVisible(true);
    timeClip->setVisible(true);
    timeClip->startTick(seconds);
    // One tick for each picture of the ring, so that a waiting table needs no frames.
    const Seconds step = std::max(Seconds(Clock::FRAME), Seconds(seconds) / timeClip->totalFrames());
    Clock::Obj().every(countDown, step, [this, last = Clock::Obj().elapsed()]() mutable {
        const Milliseconds now = Clock::Obj().elapsed();
        timeClip->advanceTime(Seconds(now - std::exchange(last, now)).count());
        if (!timeClip->visible())
            stopCountDown();
    });
}

void SVSeat::stopCountDown() {
    countDown.end();
    timeClipFace->setVisible(false);
    timeClip->setVisible(false);
    if (std::exchange(runsOwnCountDown, false))
        status->stopCountDown();
}

void SVSeat::ShowNumberOfTiles(int count) {
    takeOverTiles({.count = count});
}

void SVSeat::showFinishedTile(const Hand& hand) {
    if (seatData.user && !holdsPlayer())
        otherTileHolder->showFinishedTile(hand, seatData.IsMuck());
}

void SVSeat::takeOverTiles(const SVOtherTileBar::Holding& holding) {
    if (!holdsPlayer())
        otherTileHolder->setHolding(holding);
}

bool SVSeat::noTileAtHand() const {
    return (holdsPlayer() ? ownTiles->tilesCount() : otherTileHolder->tilesCount()) <= 0;
}

void SVSeat::placeRevealedTiles() {
    // The hand is centred on the seat. Where it would leave the stage, it starts at the seat's outer edge instead.
    const double width = otherTileHolder->width();
    const double middle = localToGlobal({}).x();
    if (middle < width / 2)
        otherTileHolder->setX(balanceLabel->bounds().left());
    else if (middle > DeviceInfo::StageWidth() - width / 2)
        otherTileHolder->setX(balanceLabel->bounds().right() - width);
    else
        otherTileHolder->setX(-width / 2);
}

} // namespace vx

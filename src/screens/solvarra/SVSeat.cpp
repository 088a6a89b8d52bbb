#include "screens/solvarra/SVSeat.h"

#include "client/config/Assets.h"
#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"
#include "screens/solvarra/SVTileBar.h"
#include "screens/solvarra/SolvarraArt.h"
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
/// Between a revealed hand and its seat, and between the hands of two seats that face each other.
constexpr double REVEALED_HAND_GAP = 10;

enum class Side { Bottom, Left, Top, Right };

struct Place {
    Side side;
    /// Level with the top place, whose seat stands in the middle.
    bool besideTopSeat = false;
};

constexpr Place placeOf(int localSeat) {
    constexpr std::array PLACES{Place{Side::Bottom}, Place{Side::Left},        Place{Side::Left, true},
                                Place{Side::Top},    Place{Side::Right, true}, Place{Side::Right}};
    return PLACES.at(localSeat);
}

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
    // The ring is drawn larger than its pictures, which would look soft in the detail that its size needs.
    RenderEngine::Obj().makeRoomFor(Assets::Obj().getTextureAtlas("timeClip"), timeClip->scaleX());
    // A revealed hand lies over everything, the flag included.
    addChild(otherTileHolder);
    otherTileHolder->changed.connect(lifetime(), [this] { placeRevealedTiles(); });
    useTileFace({finalStateDisplay.get(), posLabel.get(), balanceLabel.get()});
    stopCountDown();
}

void SVSeat::Initialise(int localSeat, GameScreenData& gameData, TableStatus& tableStatus, SVTileBar& playerTiles) {
    status = &tableStatus;
    ownTiles = &playerTiles;
    place = localSeat;
    SeatView::Initialise(localSeat, gameData);
}

void SVSeat::occupantChanged() {
    stopCountDown();
    seatData.timeoutOutState.end();
    seatData.currentState.clear();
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

    const bool glows = seatData.IsWinner();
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
    if (seatData.showsAway()) {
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
    // The player's name stands on the rail below his own seat, where his level bar is.
    if (const auto& frame = nameOrActionLabel->children(); !frame.empty())
        frame.front()->setVisible(!(place == SeatRotation::BOTTOM && holdsPlayer()));
    // The summary row shows the word in the player's language, as every other text of the client is.
    if (holdsPlayer())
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
    // A revealed hand lies beside its seat, towards the middle of the table, and never over a seat or off the stage:
    // at a side place it starts level with the seat's top at its inner edge and keeps to that side's half of the
    // table, short of the top seat; at the top place it hangs below the name line, under the side places' hands; at
    // the bottom place it stands above the seat. A hand too long for its room is drawn smaller.
    SVOtherTileBar& bar = *otherTileHolder;
    bar.setScale(1);
    const QRectF seat = nameOrActionLabel->bounds();
    const QSizeF hand(bar.width(), bar.height());
    const double stageMiddle = globalToLocal({DeviceInfo::StageWidth() / 2.0, 0}).x();
    const auto [side, besideTopSeat] = placeOf(place);
    const double middleKept = besideTopSeat ? seat.width() / 2 + REVEALED_HAND_GAP : REVEALED_HAND_GAP / 2;
    double room = DeviceInfo::StageWidth() - 2 * REVEALED_HAND_GAP;
    if (side == Side::Left)
        room = stageMiddle - middleKept - seat.right() - REVEALED_HAND_GAP;
    else if (side == Side::Right)
        room = seat.left() - REVEALED_HAND_GAP - stageMiddle - middleKept;
    const double scale = hand.width() > room ? room / hand.width() : 1;
    bar.setScale(scale);

    const QSizeF drawn = hand * scale;
    switch (side) {
    case Side::Left:
        return bar.setPosition({seat.right() + REVEALED_HAND_GAP, 0});
    case Side::Right:
        return bar.setPosition({seat.left() - REVEALED_HAND_GAP - drawn.width(), 0});
    case Side::Top:
        return bar.setPosition({-drawn.width() / 2, seat.bottom() + REVEALED_HAND_GAP});
    case Side::Bottom:
        return bar.setPosition({-drawn.width() / 2, -REVEALED_HAND_GAP - drawn.height()});
    }
}

} // namespace vx

/*
 * Turns table events, addressed by user id, into changes on the places, the player's own cards and
 * the controls. A user id is first resolved to a local seat, which is also the index of the place;
 * a user without a seat is skipped. The player's cards lie in the controls and the other players'
 * in their places, so code that shows or measures a hand first asks whether the place holds the
 * player. The frame around the dealer's cards is derived from their bounds, so it is refreshed
 * after cards, dealer or seats change.
 */
#include "screens/niuniu/NNSeatManager.h"

#include "client/model/ReferenceData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr int CARDS_PER_HAND = 5;
constexpr int LOWER_LEFT = 1;

} // namespace

void NNSeatManager::declareParts(PartBinder& parts) {
    for (const int localSeat : LOCAL_SEATS)
        places[localSeat].declareParts(parts, localSeat);
    controls.declareParts(parts);
    parts.bind("sitDownButtons", sitDownButtons);
    parts.bind("quitBtn", quitBtn);
    parts.bind("chatButton", chatButton);
    parts.bind("optionButton", optionButton);
    parts.bind("summaryButton", summaryButton);
    parts.bind("imBackButton", imBackButton);
    parts.bind("lastHandLabel", lastHandLabel);
    parts.bind("gameTimer", gameTimer);
    parts.bind("darkLayer", darkLayer);
    parts.bind("dealerCardsHighlight", dealerCardsHighlight);
    parts.bind("levelBar", levelBar);
    parts.bind("actionNotice", actionNotice);
    parts.bind("noticeCountDownLabel", noticeCountDownLabel);
}

void NNSeatManager::built() {
    // Comes first, while the places stand as the layout has them: `settle` records their positions
    // as homes, and the homes are what a place returns to when the player leaves it.
    spreadOverStage();
    connectOwnCards();
    lastHandLabel->setScaleWhenDown(1);
    // Capturing the place by reference is sound because the places are a fixed array in this
    // object and never move.
    for (NNPlace& place : places)
        place.seat->clickTap.connect(lifetime(), [this, &place] { toggleSeatToolTip(place); });
    sitDownButtons->onClickSitDown.connect(lifetime(), [this](int localSeat) { onClickSitDown(localSeat); });
    sitDownButtons->backgroundTapped.connect(lifetime(), [this] { hideAllToolTips(); });
    dealerDraw.finished.connect(lifetime(), [this] { refreshDealerIcon(); });
    addedToStage.connect(lifetime(), [this] { runClock(); });
    removedFromStage.connect(lifetime(), [this] { whileOnStage.end(); });
}

void NNSeatManager::spreadOverStage() {
    // The width that the stage has beyond the layout, negative on a narrower stage. With a growth
    // of 100, a seat whose share is 0.5 moves by 50.
    const double growth = DeviceInfo::StageWidth() - layoutSize().width();
    for (const int localSeat : LOCAL_SEATS)
        places[localSeat].settle(growth * SHARE_OF_GROWTH[localSeat]);
    controls.settle();
    // Follows `controls.settle`, so that it takes over the settled place of the button.
    imBackButton->setX(controls.buttonGo->x());
    noticeCountDownLabel->setX(DeviceInfo::StageWidth() / 2.0);
    lastHandLabel->setX(lastHandLabel->x() + growth);
    gameTimer->setX(gameTimer->x() + growth);
    gameTimer->setTouchable(false);
    darkLayer->setSize(DeviceInfo::StageWidth(), DeviceInfo::StageHeight());
    darkLayer->setTouchable(false);
}

void NNSeatManager::connectOwnCards() {
    NNTileBar& cards = *controls.playerTileHolder;
    cards.laidOut.connect(lifetime(), [this] { refreshDealerCardsHighlight(); });
    // A hint shows the niu label whatever it found, whereas a tap shows it only for a full split.
    cards.hinted.connect(lifetime(), [this] { refreshNiuStatus(true); });
    cards.cardTapped.connect(lifetime(), [this] {
        actionNotice->hide();
        refreshNiuStatus(false);
    });
    controls.buttonHint->clickTap.connect(lifetime(), [&cards] { cards.hintFindNiuNiuAndAutoSelectTiles(); });
}

void NNSeatManager::runClock() {
    const auto showTime = [this] {
        const auto& config = ReferenceData::Obj().systemConfig;
        gameTimer->setText(config ? config->getCurrentServerTimeStr() : QString());
    };
    // Shows the time at once instead of leaving the label stale for the first second back on the
    // stage.
    showTime();
    Clock::Obj().every(whileOnStage, 1s, showTime);
}

void NNSeatManager::Initialise(GameScreenData& tableData) {
    for (const int localSeat : LOCAL_SEATS)
        seatAt(localSeat).Initialise(localSeat, tableData);
    TableSeats::Initialise(tableData);
}

std::vector<const DisplayObject*> NNSeatManager::uncoveredParts() const {
    std::vector<const DisplayObject*> parts{gameTimer.get(), controls.playerTileHolder.get(),
                                            controls.panelCountCards.get()};
    for (const NNPlace& place : places)
        parts.push_back(place.chipStack.get());
    return parts;
}

void NNSeatManager::refreshLevelBar() {
    levelBar->Refresh();
}

void NNSeatManager::CleanupEverything(Keep keep) {
    // Raised before anything is emptied, so that listeners stop their own sequences first. They
    // alone tell CountDown from Nothing; the code below treats the two alike.
    cleaningUp(keep);
    dealerDraw.stop();
    controls.withdraw();
    if (keep != Keep::DealerAndOwnCards) {
        // With no dealer the `refreshDealerIcon` at the end takes the hat and the frame away; in
        // the other case it puts them back.
        gameData->dealerID = -1;
        clearCurrentPlayerTiles();
    }
    for (NNPlace& place : places) {
        // Empties the other players' bars whatever is kept. The player's own cards lie outside the
        // places and are untouched by this.
        place.clear();
        // The cards of a finished hand stay on show, and so does who was dealt into it.
        if (keep == Keep::DealerAndOwnCards)
            place.seat->seatData.resetStateMessage();
        else
            place.seat->seatData.forgetHand();
        place.seat->displayUserName();
    }
    refreshDealerIcon();
}

void NNSeatManager::arrangeButtons() {
    constexpr double GAP = 15;
    double x = quitBtn->x();
    for (const auto& button : {quitBtn, chatButton, optionButton, summaryButton}) {
        // A hidden button is placed too but does not move `x` on, so the next one takes the same
        // spot. With `quitBtn` at 10 and 50 wide and `chatButton` hidden, `optionButton` lands at
        // 10 + 50 + 15 = 75.
        button->setX(x);
        if (button->visible())
            x += button->layoutSize().width() + GAP;
    }
}

void NNSeatManager::clearPlace(int localSeat) {
    // The draw was given pointers to seats, so it is finished before one of them is emptied.
    dealerDraw.finish();
    places.at(localSeat).clear();
}

void NNSeatManager::swapSeats() {
    // Hands are copied by user id before the seats change, since afterwards a place may hold
    // someone else. They are then shown where each user now sits; a user who had no revealed hand
    // brings an empty one, which `showFinishedTile` ignores.
    std::vector<std::pair<int, Hand>> revealed;
    for (const NNPlace& place : places) {
        if (const UserData* user = place.seat->seatData.user)
            revealed.emplace_back(user->id, place.otherTileHolder->revealedHand());
    }
    TableSeats::swapSeats();
    for (const auto& [userId, hand] : revealed) {
        if (const NNPlace* place = placeOf(userId))
            place->otherTileHolder->showFinishedTile(hand, place->seat->seatData.IsMuck());
    }
    refreshDealerIcon();
}

void NNSeatManager::occupantChanged(int localSeat) {
    NNPlace& place = places.at(localSeat);
    const UserData* user = place.seat->seatData.user;
    place.toolTip->setText(user ? user->nickName() : QString());
    refreshDealerCardsHighlight();
    // Only the bottom place has a second look, so the rest concerns it alone.
    if (localSeat != SeatRotation::BOTTOM)
        return;

    levelBar->setVisible(holdsPlayer(place));
    if (holdsPlayer(place)) {
        // The player's seat lines up with the lower left one, which leaves the middle to his
        // cards.
        place.arrangeForPlayer(seatAt(LOWER_LEFT).x(), controls.playerTileHolder->position());
        refreshLevelBar();
    } else {
        place.arrangeForOthers();
        controls.withdraw();
    }
}

void NNSeatManager::refreshSnatchDealerFlag(int userId, SnatchChoice choice) {
    // A user who is not in the hand loses a flag that may still be showing, rather than keeping an
    // old choice.
    NNPlace* place = placeOf(userId);
    if (place && place->seat->seatData.holdsHand())
        place->showSnatchChoice(choice);
    else if (place)
        place->dealerFlag->setVisible(false);
}

void NNSeatManager::hideAllSnatchDealerFlags() {
    for (const NNPlace& place : places)
        place.dealerFlag->setVisible(false);
}

void NNSeatManager::startSnatchingAnimations(const DealerNoticeData& notice) {
    std::vector<NNSeat*> bidders;
    for (const int userId : notice.snatchingIds) {
        const NNPlace* place = placeOf(userId);
        // An id may come twice, but a seat enters the draw once. For the ids 7, 9, 7, both seated,
        // the timing gets 3 ids and 2 bidders.
        if (place && std::ranges::find(bidders, place->seat.get()) == bidders.end())
            bidders.push_back(place->seat.get());
    }
    const auto timing = DealerDrawTiming::of(notice.animationCountdownSec, notice.snatchingIds.size(), bidders.size());
    const NNPlace* dealer = placeOf(notice.userId);
    // A dealer without a seat is passed as null, and the draw still runs over the bidders.
    dealerDraw.start(*darkLayer, std::move(bidders), dealer ? dealer->seat.get() : nullptr, timing);
}

void NNSeatManager::refreshDealerIcon() {
    for (const NNPlace& place : places)
        place.seat->refreshDealerStatus();
    refreshDealerCardsHighlight();
}

void NNSeatManager::ShowChipOnTable(int userId, double amount) {
    const NNPlace* place = placeOf(userId);
    if (!place || !place->seat->seatData.holdsHand())
        return;
    NNChipStack& bet = *place->chipStack;
    // Set before the position is worked out below, which depends on the width that the amount
    // gives the stack.
    bet.setAmount(currencySymbol(), amount);
    if (userId == gameData->dealerID)
        bet.setVisible(false);
    if (holdsPlayer(*place)) {
        constexpr double GAP = 5, Y = 695;
        // Puts the player's bet left of the button: at x 800 and a width of 60 it stands at 800 -
        // 30 - 5 = 765. Other bets stay at their homes.
        bet.setPosition(controls.buttonGo->x() - bet.width() / 2 - GAP, Y);
    }
    // Also reached for the dealer, whose stack was hidden above, so his chips still go down.
    place->seat->placeChipOnTable(amount);
}

void NNSeatManager::showInitialOtherTiles() {
    for (const NNPlace& place : places) {
        if (!holdsPlayer(place) && place.seat->seatData.holdsHand())
            place.otherTileHolder->ShowTiles(CARDS_PER_HAND);
    }
    refreshDealerCardsHighlight();
}

void NNSeatManager::showFinishedTile(int userId, const Hand& hand) {
    const NNPlace* place = placeOf(userId);
    if (!place)
        return;
    // The same hand goes to one of two bars: the player's own in the controls, or the one at the
    // user's place, which also needs to know of a muck.
    if (holdsPlayer(*place))
        controls.playerTileHolder->showTiles(hand);
    else
        place->otherTileHolder->showFinishedTile(hand, place->seat->seatData.IsMuck());
    place->niuAmountLabel->show(hand);
    refreshDealerCardsHighlight();
}

Seconds NNSeatManager::announceHand(int userId, const Hand& hand) {
    // Lays the cards out and shows the value without sound; `announce` then shows the label afresh
    // and starts the celebration from there. Without a seat the time is zero, so a caller has
    // nothing to wait for.
    showFinishedTile(userId, hand);
    const NNPlace* place = placeOf(userId);
    return place ? place->niuAmountLabel->announce(hand) : Seconds::zero();
}

void NNSeatManager::showStateMessage(int userId, const QString& word) {
    if (const NNPlace* place = placeOf(userId))
        place->seat->showStateMessage(word);
}

void NNSeatManager::showWinLoseAmount(const PlayerGameFinishData& result) {
    if (NNPlace* place = placeOf(result.userId))
        place->showResult(result, currencySymbol());
}

// The pointer leads into the array of places, so it is valid as long as this object, but after a
// swap of seats it may stand for another user.
NNPlace* NNSeatManager::placeOf(int userId) {
    const int localSeat = localSeatOf(userId);
    return localSeat == NO_SEAT ? nullptr : &places[localSeat];
}

void NNSeatManager::toggleSeatToolTip(const NNPlace& place) {
    // Read before all tips are hidden, or it would always be false and a second tap could not
    // close the tip. The player's own seat shows none.
    const bool wasShown = place.toolTip->visible();
    hideAllToolTips();
    place.toolTip->setVisible(!wasShown && !holdsPlayer(place));
}

void NNSeatManager::hideAllToolTips() {
    for (const NNPlace& place : places)
        place.toolTip->setVisible(false);
}

void NNSeatManager::refreshNiuStatus(bool evenWithoutSplit) {
    // Index 0 holds the left cards and index 1 the right ones; the counting panel needs only the
    // left.
    const Hand split{controls.playerTileHolder->leftHandCardIds(), controls.playerTileHolder->rightHandCardIds()};
    controls.panelCountCards->refreshNiuStatus(split[0]);
    NNNiuLabel& label = *places[SeatRotation::BOTTOM].niuAmountLabel;
    // While the player picks cards by hand, the value shows only at 3 and 2: with 3 on the left
    // and 1 on the right the label is hidden.
    if (evenWithoutSplit || (split[0].size() == 3 && split[1].size() == 2))
        label.show(split);
    else
        label.hide();
}

void NNSeatManager::refreshDealerCardsHighlight() {
    constexpr double BORDER = 4.5;
    // Without table data, or with a dealer who has no seat, the rectangle stays empty and the
    // frame is hidden, as it is while the dealer's bar has no cards.
    const NNPlace* dealer = gameData ? placeOf(gameData->dealerID) : nullptr;
    QRectF cards;
    if (dealer)
        cards = holdsPlayer(*dealer) ? controls.playerTileHolder->bounds() : dealer->otherTileHolder->bounds();
    dealerCardsHighlight->setVisible(!cards.isEmpty());
    if (cards.isEmpty())
        return;
    // Grows by 4.5 on each side: cards of 300 by 120 at (100, 200) get a frame of 309 by 129 at
    // (95.5, 195.5).
    const QRectF frame = cards.adjusted(-BORDER, -BORDER, BORDER, BORDER);
    dealerCardsHighlight->setSize(frame.width(), frame.height());
    dealerCardsHighlight->setPosition(frame.topLeft());
}

QString NNSeatManager::currencySymbol() const {
    // Needs the table data, so bets and results may be shown only after `Initialise`.
    return LobbyScreenData::getTableCurrencySymbol(*gameData->table);
}

} // namespace vx

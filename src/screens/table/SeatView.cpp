/*
 * Presents one seat: picture, flag, badge, balance and a state such as fold or win. Initialise
 * must come first, as SetUser and the balance read the table from seatData. SetUser changes the
 * occupant and refreshes everything, and an empty seat is hidden. The state is worked out afresh
 * from seatData by finalStateKey, and a countdown for a disconnected player redraws it every
 * second.
 */
#include "screens/table/SeatView.h"

#include "client/config/Language.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

/// Over the top left corner of the picture.
constexpr QPointF FLAG_CORNER(-49, 11);
constexpr double FLAG_SCALE = 0.8;
constexpr double NO_EXTRA_TIME = -1;

// Frame numbers in finalStateDisplay: a win has a picture of its own, and the other states share
// the plain one.
enum FinalStateFrame { PLAIN_STATE, WIN_STATE };

} // namespace

void SeatView::declareParts(PartBinder& parts) {
    parts.bind("insideFrame", insideFrame);
    parts.bind("profilePic", profilePic);
    parts.bind("balanceLabel", balanceLabel);
    parts.bind("nameOrActionLabel", nameOrActionLabel);
    parts.bind("vipButton", vipButton);
    parts.bind("finalStateDisplay", finalStateDisplay);
}

void SeatView::built() {
    setScaleWhenDown(1);
    // The picture is a button too, but a tap on it is meant for the seat.
    profilePic->setTouchable(false);

    flag = add<UICountryButton>();
    flag->setName("flag");
    flag->setScale(FLAG_SCALE);
    flag->alignPivot();
    flag->setPosition(flagMiddle(*flag));
    setVisible(false);
}

QPointF SeatView::flagMiddle(const DisplayObject& flag) const {
    // The flag is placed by its middle, so half its size is added to the corner: a flag of 40 by
    // 30 goes to (-29, 26).
    return FLAG_CORNER + QPointF(flag.width(), flag.height()) / 2;
}

void SeatView::Initialise(int localSeat, GameScreenData& gameData) {
    seatData.initialise(localSeat, gameData);
    SetUser(nullptr);
}

void SeatView::SetUser(UserData* user) {
    if (user)
        seatData.position = user->GetMultiServerSeat(seatData.gameData->tableActorId());
    // Setting the same user again only refreshes the view. A new occupant, or none, must not
    // inherit the countdown of the one before.
    if (std::exchange(seatData.user, user) != user) {
        setDisconnectExtraTimeCountDown(0);
        occupantChanged();
    }
    refreshData();
}

void SeatView::refreshData() {
    const UserData* user = seatData.user;
    setVisible(user != nullptr);
    if (!user)
        return;
    profilePic->Refresh(*user);
    flag->showFlagOf(user->currency, user->countryCode);
    refreshVipBadge();
    refreshBalance();
    refreshOccupant();
}

void SeatView::refreshVipBadge() {
    if (seatData.user)
        vipButton->Refresh(*seatData.user);
}

void SeatView::setChips(double chips) {
    // An empty seat has no chips to set and ignores the call.
    if (!seatData.user)
        return;
    seatData.setChipsOfExistingUser(chips);
    refreshBalance();
}

// Does not check for an occupant itself; both callers have done so.
void SeatView::refreshBalance() {
    balanceLabel->setText(LobbyScreenData::getTableCurrencySymbol(*seatData.gameData->table) +
                          Globalization::formatCurrency(seatData.ChipsOfExistingUser()));
}

// Only records the state and leaves the display as it is. Words other than these three are
// ignored.
void SeatView::markOccupant(const QString& word) {
    if (word == "win")
        seatData.setIsWinner(true);
    else if (word == "lose")
        seatData.setIsLoser(true);
    else if (word == "fold")
        seatData.setIsFold(true);
}

// The first match wins, so a disconnected winner shows as disconnected, and a player who is away
// shows as sitting out even if he folded. The key also names the text in Language, and an empty
// key hides the display.
QString SeatView::finalStateKey() const {
    if (seatData.user && seatData.user->disconnect)
        return "disconnected";
    if (seatData.showsAway())
        return "sitout";
    if (seatData.IsWinner() || seatData.IsWinnerByOthersFold())
        return "win";
    if (seatData.IsLoser())
        return "lose";
    return seatData.IsFold() ? "fold" : "";
}

void SeatView::refreshFinalStateDisplay() {
    const QString key = finalStateKey();
    // Zero still counts as time left and is shown; only a negative value means that no countdown
    // runs.
    const bool countsDown = key == "disconnected" && seatData.disconnectExtraTime >= 0;
    const Language& language = Language::Obj();
    const QString text = countsDown ? fillPlaceholder(language.text("disconnectextratime"), "seconds",
                                                      numberText(seatData.disconnectExtraTime))
                                    : language.text(key);
    finalStateDisplay->setVisible(!key.isEmpty());
    finalStateDisplay->jumpToFrame(key == "win" ? WIN_STATE : PLAIN_STATE);
    finalStateDisplay->setText(text.toUpper());
}

// From 3 the display shows 3, 2, 1 and 0, and the next tick reaches -1 and ends the timer. Zero or
// less stops a running countdown: the timer started below is ended again at once by
// showDisconnectExtraTime.
void SeatView::setDisconnectExtraTimeCountDown(double seconds) {
    seatData.disconnectExtraTimeTimer.end();
    seatData.disconnectExtraTime = seconds > 0 ? seconds : NO_EXTRA_TIME;
    Clock::Obj().every(seatData.disconnectExtraTimeTimer, 1s, [this] {
        --seatData.disconnectExtraTime;
        showDisconnectExtraTime();
    });
    showDisconnectExtraTime();
}

void SeatView::showDisconnectExtraTime() {
    // The user must already be marked as disconnected when a countdown starts, or it is dropped
    // here. The same check ends it within a second of his return.
    if (seatData.disconnectExtraTime < 0 || !seatData.user || !seatData.user->disconnect) {
        seatData.disconnectExtraTimeTimer.end();
        seatData.disconnectExtraTime = NO_EXTRA_TIME;
    }
    refreshFinalStateDisplay();
}

} // namespace vx

#include "screens/niuniu/NNSeat.h"

#include "client/config/Language.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"
#include "engine/display/Tween.h"

namespace vx {

namespace {

constexpr QPointF FLAG_POSITION(-49, 11);
constexpr double FLAG_SCALE = 0.8;
constexpr double DIMMEST_BLINK = 0.3;
constexpr double NO_EXTRA_TIME = -1;

enum FinalStateFrame { PLAIN_STATE, WIN_STATE };

} // namespace

void NNSeat::declareParts(PartBinder& parts) {
    parts.show<UIImage>("insideFrame");
    parts.bind("snatchAnimation", snatchAnimation);
    parts.bind("profilePic", profilePic);
    parts.bind("balanceLabel", balanceLabel);
    parts.bind("nameOrActionLabel", nameOrActionLabel);
    parts.bind("vipButton", vipButton);
    parts.bind("finalStateDisplay", finalStateDisplay);
    parts.bind("dealerHat", dealerHat);
}

void NNSeat::built() {
    setScaleWhenDown(1);
    // The picture is a button too, but a tap on it is meant for the seat.
    profilePic->setTouchable(false);
    snatchAnimation->setVisible(false);
    dealerHat->setText(Language::Obj().text("dealericontxt"));

    flag = add<UICountryButton>();
    flag->setName("flag");
    flag->setScale(FLAG_SCALE);
    flag->setPosition(FLAG_POSITION);
    setVisible(false);
}

void NNSeat::Initialise(int localSeat, GameScreenData& gameData) {
    seatData.initialise(localSeat, gameData);
    SetUser(nullptr);
}

void NNSeat::SetUser(UserData* user) {
    if (std::exchange(seatData.user, user) != user) {
        totalChipsInPocketAndOnTable.reset();
        setDisconnectExtraTimeCountDown(0);
        hideSnatchinAnimation();
    }
    if (user)
        seatData.position = user->GetMultiServerSeat(seatData.gameData->tableActorId());
    refreshData();
}

void NNSeat::refreshData() {
    const UserData* user = seatData.user;
    setVisible(user != nullptr);
    if (!user)
        return;
    profilePic->Refresh(*user);
    flag->showFlagOf(user->currency, user->countryCode);
    refreshVipBadge();
    refreshDealerStatus();
    refreshBalance();
    displayUserName();
}

void NNSeat::refreshVipBadge() {
    if (seatData.user)
        vipButton->Refresh(*seatData.user);
}

void NNSeat::refreshDealerStatus(bool showWhenPossible) {
    dealerHat->setVisible(showWhenPossible && seatData.user && seatData.user->id == seatData.gameData->dealerID);
}

QPointF NNSeat::dealerHatCentre() const {
    return dealerHat->bounds().center();
}

void NNSeat::setChips(double chips) {
    if (!seatData.user)
        return;
    totalChipsInPocketAndOnTable = chips;
    seatData.setChipsOfExistingUser(chips);
    refreshBalance();
}

void NNSeat::placeChipOnTable(double amount) {
    if (!seatData.user)
        return;
    if (!totalChipsInPocketAndOnTable)
        totalChipsInPocketAndOnTable = seatData.ChipsOfExistingUser();
    seatData.setChipsOfExistingUser(*totalChipsInPocketAndOnTable - amount);
    refreshBalance();
}

void NNSeat::refreshBalance() {
    balanceLabel->setText(LobbyScreenData::getTableCurrencySymbol(*seatData.gameData->table) +
                          Globalization::formatCurrency(seatData.ChipsOfExistingUser()));
}

void NNSeat::displayUserName() {
    const bool holdsPlayer = seatData.user == &UserData::player();
    nameOrActionLabel->setVisible(holdsPlayer);
    if (holdsPlayer)
        nameOrActionLabel->setText(seatData.user->nickName().toUpper());
    refreshFinalStateDisplay();
}

void NNSeat::showStateMessage(const QString& word) {
    const QString state = word.toLower();
    if (state == "win")
        seatData.setIsWinner(true);
    else if (state == "lose")
        seatData.setIsLoser(true);
    else if (state == "fold")
        seatData.setIsFold(true);
    displayUserName();
}

QString NNSeat::finalStateKey() const {
    if (seatData.user && seatData.user->disconnect)
        return "disconnected";
    if (seatData.IsAway())
        return "sitout";
    if (seatData.IsWinner() || seatData.IsWinnerByOthersFold())
        return "win";
    if (seatData.IsLoser())
        return "lose";
    return seatData.IsFold() ? "fold" : "";
}

void NNSeat::refreshFinalStateDisplay() {
    const QString key = finalStateKey();
    const bool countsDown = key == "disconnected" && seatData.disconnectExtraTime >= 0;
    const Language& language = Language::Obj();
    const QString text = countsDown ? fillPlaceholder(language.text("disconnectextratime"), "seconds",
                                                      numberText(seatData.disconnectExtraTime))
                                    : language.text(key);
    finalStateDisplay->setVisible(!key.isEmpty());
    finalStateDisplay->jumpToFrame(key == "win" ? WIN_STATE : PLAIN_STATE);
    finalStateDisplay->setText(text.toUpper());
}

void NNSeat::setDisconnectExtraTimeCountDown(double seconds) {
    seatData.disconnectExtraTimeTimer.end();
    seatData.disconnectExtraTime = seconds > 0 ? seconds : NO_EXTRA_TIME;
    Clock::Obj().every(seatData.disconnectExtraTimeTimer, 1s, [this] {
        --seatData.disconnectExtraTime;
        showDisconnectExtraTime();
    });
    showDisconnectExtraTime();
}

void NNSeat::showDisconnectExtraTime() {
    if (seatData.disconnectExtraTime < 0 || !seatData.user || !seatData.user->disconnect) {
        seatData.disconnectExtraTimeTimer.end();
        seatData.disconnectExtraTime = NO_EXTRA_TIME;
    }
    refreshFinalStateDisplay();
}

void NNSeat::BlinkSnatching(int count, Seconds duration, Callback<> onDone) {
    blinking.end();
    if (count > 0 && duration > 0s)
        blink(count, duration / count, std::move(onDone));
    else
        onDone();
}

void NNSeat::blink(int blinksLeft, Seconds each, Callback<> onDone) {
    if (blinksLeft == 0) {
        onDone();
        return;
    }
    snatchAnimation->setVisible(true);
    snatchAnimation->setAlpha(DIMMEST_BLINK);
    const auto fadeTo = [this, each](double alpha) {
        return tween(blinking, *snatchAnimation, each / 2, Ease::ExpoOut).alpha(alpha);
    };
    fadeTo(1).then([=, this] { fadeTo(DIMMEST_BLINK).then([=, this] { blink(blinksLeft - 1, each, onDone); }); });
}

void NNSeat::hideSnatchinAnimation() {
    blinking.end();
    snatchAnimation->setVisible(false);
}

} // namespace vx

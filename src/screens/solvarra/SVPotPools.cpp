/*
 * Shows the pots as the server lists them and runs two queues of chip flights, bets into the
 * running pot and winnings out to the seats. Each queue flies one stack at a time: a landing
 * starts the next. The pot list is cached in the shared game data, from which the winnings are
 * later divided, so Initialise has to come before the other calls that use that data or the seats.
 */
#include "screens/solvarra/SVPotPools.h"

#include "client/config/SoundManager.h"
#include "client/protocol/LobbyScreenData.h"
#include "engine/base/Debug.h"
#include "engine/base/Numbers.h"
#include "engine/display/Tween.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

/// How far down a pot the bets land, as a share of its height.
constexpr double LANDING_DEPTH = 0.3;
constexpr auto PAYMENT_TIME = 0.8s;

} // namespace

void SVPotPools::built() {
    setTouchable(false);
    paymentHolder = add<Sprite>();
    resetTotalBetAmt();
}

void SVPotPools::Initialise(GameScreenData& tableData, const IChipPlaces& chipPlaces) {
    gameData = &tableData;
    places = &chipPlaces;
    gameData->cachedPotInfo.reset();
    gameData->runningPot = 0;
    Close();
}

void SVPotPools::Close() {
    // Flights end before their queues are cleared, so that no landing goes on to start another.
    flights.end();
    bets.clear();
    payments.clear();
    paymentHolder->removeChildren();
    resetTotalBetAmt();
}

// The cached pot list and the running pot stay as they are, so winnings can still be paid out
// after the row is emptied.
void SVPotPools::resetTotalBetAmt() {
    for (const auto& pot : pots)
        pot->empty();
}

double SVPotPools::TotalPotAmount() const {
    Cents total;
    for (const auto& pot : pots)
        total = total + Cents::nearest(pot->TotalValue());
    return total.amount();
}

void SVPotPools::RefreshPotValueAndShowPot(const PotInfoData& info) {
    resetTotalBetAmt();
    if (info.potList.empty())
        return;

    gameData->cachedPotInfo = info;
    // An index, held within the row: three pots give 2, and seven give 4.
    gameData->runningPot = std::min(int(info.potList.size()), MAX_POTS) - 1;
    const QString symbol = LobbyScreenData::getTableCurrencySymbol(*gameData->table);
    for (const auto& pot : info.potList) {
        // The server's list is broken from here on: what it said so far stands, and the row is not placed.
        if (pot.potId < 0 || pot.potId >= MAX_POTS) {
            Debug::handleError("Ignore - PotPools:RefreshPotValueAndShowPot pot " + numberText(pot.potId));
            return;
        }
        pots[pot.potId]->show(pot.potAmount, symbol, pot.positionList.value_or(std::vector<int>()));
    }
    pots[gameData->runningPot]->setLook(SVPot::Look::Active);
    centreShownPots();
}

// Hidden pots do not count towards the width. With a stage of 1000, a shown centre at 300 and a
// parent at 50, the row goes to 150, which puts the centre at 500.
void SVPotPools::centreShownPots() {
    QRectF shown;
    for (const auto& pot : pots) {
        if (pot->visible())
            shown |= pot->bounds();
    }
    setX(DeviceInfo::StageWidth() / 2.0 - shown.center().x() - (parent() ? parent()->x() : 0));
}

void SVPotPools::playChipsToPot(const PotInfoData& info) {
    if (!info.flyInCurrentPotBetList)
        return;
    for (const auto& bet : *info.flyInCurrentPotBetList) {
        // A player has one stack, so naming him again adds nothing to fly.
        const bool isQueued = std::ranges::count(bets, bet.userId, &PotInfoData::FlyInBetData::userId) > 0;
        if (!isQueued && places->findChipStackByUserId(bet.userId))
            bets.push_back(bet);
    }
    flyNextBet();
}

void SVPotPools::flyNextBet() {
    if (bets.empty())
        return;
    const auto bet = bets.back();
    bets.pop_back();
    // Looked up again at take-off, since the player may have left his seat while the bet was
    // queued; his bet is then passed over.
    SVChipStack* stack = places->findChipStackByUserId(bet.userId);
    if (!stack) {
        flyNextBet();
        return;
    }
    // Moved from the row's coordinates into those of the parent, which the stacks share. A pot
    // with its top at 100 and a height of 50 is hit at 115.
    const QRectF pot = pots.at(gameData->runningPot)->bounds().translated(position());
    stack->PlayChipsToPot({pot.center().x(), pot.top() + LANDING_DEPTH * pot.height()}, bet.betAmount,
                          {flights, [this] { flyNextBet(); }});
}

// Amounts come from the cached list, not from the pots on show. Without a cached list nothing is
// paid.
void SVPotPools::returnMoneyToPlayerOnGameFinish(const std::vector<Winnings>& winners) {
    if (!gameData->cachedPotInfo)
        return;
    std::vector<PotInfoData::PotData> paying = gameData->cachedPotInfo->potList;
    // Ids left here run from 0 to the running pot, so each has a pot in the row to start from.
    std::erase_if(paying, [this](const auto& pot) { return pot.potId < 0 || pot.potId > gameData->runningPot; });
    std::vector<PotShare> shares = shareOutWinnings(std::move(paying), winners);
    if (shares.empty())
        return;

    // Flights are taken from the back, so reversing lets the first share fly first.
    std::ranges::reverse(shares);
    for (const PotShare& share : shares) {
        const auto stack = make<SVChipStack>();
        stack->append(share.amount.amount());
        stack->setHome(pots.at(share.potId)->position());
        payments.push_back({stack, places->findChipXYbyPlayerPosition(share.position)});
    }
    SoundManager::Play(SoundManager::SND_WIN_CHIPS_GO_TO_PLAYERS);
    flyNextPayment();
}

void SVPotPools::flyNextPayment() {
    if (payments.empty())
        return;
    const Payment payment = payments.back();
    payments.pop_back();
    paymentHolder->addChild(payment.stack);
    // The target is in the parent's coordinates and the stack flies inside the row, so the row's
    // own position is taken off.
    tween(flights, *payment.stack, PAYMENT_TIME, Ease::ExpoOut)
        .position(payment.target - position())
        .then([this, stack = payment.stack.get()] {
            stack->removeFromParent();
            flyNextPayment();
        });
}

} // namespace vx

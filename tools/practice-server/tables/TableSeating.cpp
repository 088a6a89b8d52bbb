/*
 * Runs the coming and going of people and bots at a table, and the chips that move with them.
 * Join, rebuy and seatBot bring chips in and standUp takes them out, with moveChips booking each
 * transfer against the account's wallet; tournament entrants pass through seatEntrant and unseat,
 * which book nothing. A seat whose player stands up during a hand is only marked as departed and
 * keeps its position until cashOut, so the code tells visible seats from occupied ones.
 */
#include "practice-server/core/Wire.h"
#include "practice-server/tables/Table.h"

#include <algorithm>
#include <set>

namespace vx::practice {
namespace {

constexpr std::size_t FEWEST_BOTS = 2;
constexpr int BOT_ARRIVAL_PERCENT = 12;
constexpr int BOT_DEPARTURE_PERCENT = 8;

// Codes for which the client has texts of its own.
constexpr auto TABLE_FULL = "tableFull";
constexpr auto STILL_IN_HAND = "lastHandNotOver";

} // namespace

// Accounts are compared by address, so the caller must pass the very object that was seated. A
// player who left during a hand is not found here, although the seat is still occupied.
Seat* Table::seatOf(const Account& account) const {
    for (Seat* seat : visibleSeats()) {
        if (&seat->account == &account)
            return seat;
    }
    return nullptr;
}

std::vector<Seat*> Table::visibleSeats() const {
    std::vector<Seat*> visible;
    for (const auto& seat : seats) {
        if (seat && !seat->departed)
            visible.push_back(seat.get());
    }
    return visible;
}

// A departed seat is not free: its position opens up only when the pointer is reset.
std::vector<int> Table::freePositions() const {
    std::vector<int> positions;
    for (int position = 0; position < SEAT_COUNT; ++position) {
        if (!seats.at(position))
            positions.push_back(position);
    }
    return positions;
}

int Table::playerCount() const {
    return static_cast<int>(visibleSeats().size());
}

// Looks through all seats, departed ones included, so that an account cannot sit down again while
// its former seat still waits for the end of a hand.
bool Table::hasRoomFor(const Account& account) const {
    const auto isTheirs = [&](const auto& seat) { return seat && &seat->account == &account; };
    return hasFreeSeat() && std::ranges::none_of(seats, isTheirs);
}

// Chips and stakes of departed seats count too, as they stay on the table until the seat is
// cleared.
Money Table::moneyOnTable() const {
    Money sum = 0;
    for (const auto& seat : seats)
        sum += seat ? seat->chips + seat->staked : 0;
    return sum;
}

QJsonObject Table::describeSeat(const Seat& seat) const {
    QJsonObject player = seat.account.profile();
    player["chips"] = toAmount(seat.chips);
    player["totalBetAmount"] = toAmount(seat.staked);
    player["away"] = seat.away;
    player["disconnect"] = !seat.account.isPresent();
    player["buyInCashType"] = walletCode(seat.wallet);
    player["state"] = seat.dealtIn ? "inBet" : "idle";
    if (seat.dealtIn)
        describePlayer(seat, player);
    return player;
}

// Chips already held narrow both limits, and a seated player can draw on the seat's own wallet
// only. With a big blind of 10 in Solvarra the limits are 200 and 2000; a player with 150 chips
// and 500 in the wallet gets 50 to 500. With only 30 in the wallet both ends become 50, so poor
// funds do not push the upper end below the lower one. A stack above the maximum makes the upper
// end negative, which offerBuyIn shows as 0.
Table::Range Table::buyInRange(const Account& account) const {
    const Seat* seat = seatOf(account);
    const Money chips = seat ? seat->chips : 0;
    Money funds = 0;
    for (const Wallet wallet : seat ? std::vector{seat->wallet} : config().wallets())
        funds = std::max(funds, account.balance(wallet));
    const Money lowest = std::max<Money>(config().minBuyIn() - chips, 1);
    return {lowest, std::min(config().maxBuyIn() - chips, std::max(funds, lowest))};
}

void Table::offerBuyIn(const Account& account) const {
    const Range range = buyInRange(account);
    const QJsonObject offer{
        {"tableActorId", actorId()},
        {"minBuyInAmount", toAmount(range.lowest)},
        {"maxBuyInAmount", toAmount(std::max<Money>(range.highest, 0))},
        {"extraBuyInAmount", 0},
    };
    account.tell(message("buyinRange", offer));
}

bool Table::mayBuyIn(const Account& account, Wallet wallet, Money amount) const {
    const Range range = buyInRange(account);
    // Funds are tested first: a range error makes an automatic rebuy ask and try again.
    if (amount > account.balance(wallet))
        refuse(account, "notEnoughBuyinCurrency");
    else if (amount < range.lowest || amount > range.highest)
        refuse(account, "buyinRangeError");
    else
        return true;
    return false;
}

void Table::join(Account& account, Money amount, int position, const QString& walletName) {
    const std::vector<Wallet> wallets = config().wallets();
    // Without a name the usual wallet is taken; a name that the table does not accept leads to
    // end() and is refused below.
    const auto wallet = walletName.isEmpty() ? wallets.begin() : std::ranges::find(wallets, walletName, walletCode);
    const std::vector<int> positions = freePositions();
    if (seatOf(account) || wallet == wallets.end())
        return refuse(account, "illegalOperation");
    if (account.kind == Account::Kind::Guest && config().currency == Currency::Cash)
        return refuse(account, "pleaseLogin");
    // With a free position left, the only other reason for a lack of room is the account's own
    // departed seat, hence the second code.
    if (!hasRoomFor(account))
        return refuse(account, positions.empty() ? TABLE_FULL : STILL_IN_HAND);
    if (!mayBuyIn(account, *wallet, amount))
        return;

    // A bot may have taken the chosen seat while the player was thinking about the amount.
    const bool isFree = std::ranges::find(positions, position) != positions.end();
    // The seat is filled before the snapshot is taken, so the newcomer finds themselves in it.
    const Seat& taken = seat(account, isFree ? position : positions.front(), *wallet, amount);
    watch(account);
    tell(account, "tableJoinSuccess", snapshot());
    announce(taken);
    bringUpToDate(account);
}

// Whatever seat the position held is destroyed, so callers pass a free one. The chips start at
// nothing and come in through moveChips; telling the table is left to the caller.
Seat& Table::seat(Account& account, int position, Wallet wallet, Money amount) {
    Seat& taken = *(seats.at(position) = std::make_unique<Seat>(account, position, wallet));
    moveChips(taken, amount, "Buy In");
    return taken;
}

std::set<int> Table::facesInSight() const {
    std::set<int> faces;
    for (const Seat* seat : visibleSeats())
        faces.insert(seat->account.avatarIndex);
    for (const Account* viewer : viewers)
        faces.insert(viewer->avatarIndex);
    return faces;
}

void Table::makeWayForFace(const Account& person) {
    // Nobody leaves a tournament, whose bots wear none of its people's faces.
    if (person.isBot() || !isCashTable())
        return;
    // The loop runs over a copied list of pointers, because standUp may destroy the seat it is
    // given.
    for (Seat* seat : visibleSeats()) {
        if (seat->account.isBot() && seat->account.avatarIndex == person.avatarIndex)
            standUp(*seat);
    }
}

void Table::announce(const Seat& seat) const {
    broadcast("playerJoinTable", QJsonArray{describeSeat(seat), seat.position});
}

void Table::rebuy(Seat& seat, Money amount) {
    moveChips(seat, amount, "Buy In");
    broadcast("playerRebuy", QJsonArray{seat.userId(), toAmount(amount)});
}

// During a hand the wish is only noted, and nothing is broadcast yet. Otherwise the exchange makes
// sure that a player who is already away is not announced twice.
void Table::sitOut(Seat& seat) {
    seat.sitsOutAfterHand = seat.dealtIn;
    if (!seat.dealtIn && !std::exchange(seat.away, true))
        broadcast("playerSitout", seat.userId());
}

void Table::comeBack(Seat& seat) {
    // This also cancels a wish to sit out that was noted during the current hand, even if the
    // return is then refused for lack of chips.
    seat.sitsOutAfterHand = false;
    if (seat.away && seat.chips < config().leastToPlay())
        refuse(seat.account, "illegalOperation");
    else if (std::exchange(seat.away, false))
        broadcast("playerBack", seat.userId());
}

// Between hands the seat is cashed out and destroyed at once, so the reference must not be used
// after this call. In a hand it lives on as departed, and playerDeparted takes over.
void Table::standUp(Seat& seat) {
    seat.absence.end();
    broadcast("playerQuit", QJsonObject{{"userId", seat.userId()}, {"dontObserve", true}});
    std::erase(viewers, &seat.account);
    seat.departed = true;
    if (seat.dealtIn)
        playerDeparted(seat);
    else
        cashOut(seat);
}

// Ends the seat's life: the reference is dangling afterwards. An empty stack is not booked.
void Table::cashOut(Seat& seat) {
    if (seat.chips > 0)
        moveChips(seat, -seat.chips, "Cash Out");
    seats.at(seat.position).reset();
}

// A positive amount flows from wallet to seat, a negative one back: a buy-in of 500 adds 500 chips
// and books -500. Funds and range are not tested here; join does that beforehand through mayBuyIn.
void Table::moveChips(Seat& seat, Money amount, const QString& remark) {
    seat.chips += amount;
    seat.account.book({seat.wallet, -amount, house.now(), config().name, remark});
    seat.account.tellPlayerInfo();
}

// Sets the chips directly instead of calling moveChips, so no wallet is charged; the cash wallet
// merely fills the seat's field. At least one position must be free, since front() has no meaning
// on an empty list.
void Table::seatEntrant(Account& account, Money chips) {
    const int position = freePositions().front();
    Seat& taken = *(seats.at(position) = std::make_unique<Seat>(account, position, Wallet::Cash));
    taken.chips = chips;
    if (!account.isBot()) {
        watch(account);
        tell(account, "tableJoinSuccess", snapshot());
    }
    announce(taken);
    if (!account.isBot())
        bringUpToDate(account);
}

// Returns the stack for the caller to account for, without booking it, or 0 if the account has no
// visible seat. The chips are copied first because the reset destroys the seat. Anything staked is
// not part of the result.
Money Table::unseat(const Account& account) {
    Seat* seat = seatOf(account);
    if (!seat)
        return 0;
    const Money chips = seat->chips;
    std::erase(viewers, &seat->account);
    broadcast("playerQuit", QJsonObject{{"userId", seat->userId()}, {"dontObserve", true}});
    seats.at(seat->position).reset();
    return chips;
}

void Table::open() {
    if (stage == Stage::Resting)
        countDown();
}

std::vector<std::pair<Account*, Money>> Table::stacks() const {
    std::vector<std::pair<Account*, Money>> stacks;
    for (const Seat* seat : visibleSeats())
        stacks.emplace_back(&seat->account, seat->chips);
    return stacks;
}

// Draws a whole number of stakes from the minimum up to half the maximum. For Solvarra that is 20
// to 100 big blinds, or 200 to 1000 at a big blind of 10.
Money Table::botBuyIn() const {
    const auto inStakes = [this](Money amount) { return static_cast<int>(amount / config().stake); };
    return config().stake * random().between(inStakes(config().minBuyIn()), inStakes(config().maxBuyIn()) / 2);
}

void Table::seatBot() {
    // A bot keeps its face at every table, so the face decides where it may sit: where nobody shows it.
    const std::set<int> shown = facesInSight();
    std::vector<Account*> candidates = house.accounts.bots();
    std::erase_if(candidates,
                  [&](const Account* bot) { return !hasRoomFor(*bot) || shown.contains(bot->avatarIndex); });
    if (candidates.empty())
        return;
    Account& bot = *random().pick(candidates);
    // Any candidate left has passed hasRoomFor, so there is a free position to pick from.
    const int position = random().pick(freePositions());
    announce(seat(bot, position, config().wallets().front(), botBuyIn()));
}

void Table::moveBots() {
    std::vector<Seat*> bots = visibleSeats();
    std::erase_if(bots, [](const Seat* seat) { return !seat->account.isBot(); });
    // Bots leave the last seat to a person.
    const std::size_t room = freePositions().size();
    const bool betweenHands = stage == Stage::Resting || stage == Stage::CountingDown;

    // Tops the table up to a drawn total: with one bot present and a draw of 4, three more are
    // wanted. The count limits the attempts, so the loop ends even if seatBot finds no candidate,
    // and the free positions are read anew because each arrival takes one.
    if (bots.size() < FEWEST_BOTS) {
        // At first, and after bots have made way for the faces of those who came to look on.
        const int wanted = random().between(FEWEST_BOTS, SEAT_COUNT - 1) - static_cast<int>(bots.size());
        for (int count = wanted; count > 0 && freePositions().size() > 1; --count)
            seatBot();
    } else if (room > 1 && random().percent(BOT_ARRIVAL_PERCENT)) {
        // One call brings or removes at most one bot from here on. Departures wait for a pause
        // between hands and need more than the fewest bots, so this branch does not bring them
        // below two.
        seatBot();
    } else if (betweenHands && bots.size() > FEWEST_BOTS && random().percent(BOT_DEPARTURE_PERCENT)) {
        standUp(*random().pick(bots));
    }
}

} // namespace vx::practice

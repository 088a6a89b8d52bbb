/*
 * Carries a table round its cycle: a count-down, a hand run by the derived game, the results, a
 * clean-up and the next count-down. With too few players or nobody watching it rests, with no step
 * pending, until a viewer or the host sets it going. Requests go first to the table's own verbs,
 * then to those of a seated player and at last to the game. One lifetime, step, owns the pending
 * timer and the bots' thoughts, so beginning a new step cancels whatever the old one had planned.
 * The host pointer tells tournaments from cash tables, and many rules turn on it.
 */
#include "practice-server/tables/Table.h"

#include "practice-server/core/Wire.h"

#include <algorithm>

namespace vx::practice {
namespace {

/// A client that leaves "after this hand" does so five seconds into the count-down.
constexpr auto COUNTDOWN = 7s;
constexpr auto SEAT_KEPT_FOR = 120s;
constexpr int QUICKEST_THOUGHT_MS = 700;
constexpr int SLOWEST_THOUGHT_MS = 2'800;
// A tournament is to be over in a few minutes, so its bots are quick and its hands follow each other closely.
constexpr auto TOURNAMENT_COUNTDOWN = 4s;
constexpr int QUICKEST_TOURNAMENT_THOUGHT_MS = 350;
constexpr int SLOWEST_TOURNAMENT_THOUGHT_MS = 1'100;

} // namespace

// The configuration is kept by reference, so it must outlive the table. For a cash table with
// configuration number 12 and table number 3, the id ends in normalTable_12_3.
Table::Table(House& house, const TableConfig& config, int number)
    : house(house),
      config_(config),
      actorId_(QString("%1_%2_%3_%4")
                   .arg(gameCode(config.game), config.currency == Currency::Tournament ? "tourTable" : "normalTable")
                   .arg(config.number)
                   .arg(number)) {}

Table::Table(House& house, const TableConfig& config, int number, TableHost& host) : Table(house, config, number) {
    this->host = &host;
}

QJsonObject Table::snapshot() const {
    QJsonObject seated;
    for (const Seat* seat : visibleSeats())
        seated[QString::number(seat->position)] = describeSeat(*seat);
    QJsonObject table{
        {"actorId", actorId()},
        {"roomCategoryId", config().roomId},
        {"tableInfo", config().tableInfo()},
        {"seatedPlayersMap", seated},
        {"seatedPlayerCount", playerCount()},
        {"state", stage == Stage::ShowingResults ? "finish" : "idle"},
    };
    // The hand's details are added only while one is being played. The dealer may still be unset
    // then, as the game picks him after the stage has changed.
    if (stage == Stage::Playing) {
        table["gameRecordId"] = handId;
        if (dealer)
            table["dealerUserId"] = dealer->userId();
        describeHand(table);
    }
    return table;
}

void Table::handle(Account& account, const Request& request) {
    Seat* seat = seatOf(account);
    switch (request.verb()) {
    case Verb::ObserveTable:
        watch(account);
        tell(account, "tableUpdate", snapshot());
        return bringUpToDate(account);
    case Verb::QuitTableConfig:
        // Nobody leaves a tournament but by losing his chips.
        if (seat && isCashTable())
            return standUp(*seat);
        // A seated tournament player also ends up here, and since he has a seat nothing happens:
        // he keeps both his place and his view of the table.
        [[fallthrough]];
    case Verb::QuitObserveTable:
        if (!seat)
            stopWatching(account);
        return;
    case Verb::RequestRefreshNormalTable:
        return tell(account, "refreshNormalTable", snapshot());
    case Verb::RequestBuyinRange:
        return offerBuyIn(account);
    case Verb::JoinRegularTable:
        return join(account, request.amount(2), request.integer(3), request.text(4));
    default:
        // A person without a seat skips handleSeated but still reaches the game, which may accept
        // options from onlookers. Only when both decline is the request refused.
        if (!(seat && handleSeated(*seat, request)) && !handleMove(account, request))
            refuse(account, "illegalOperation");
    }
}

bool Table::handleSeated(Seat& seat, const Request& request) {
    switch (request.verb()) {
    case Verb::RegularTableRebuyin:
        // Chips may not be added during a hand, because finishHand takes the difference from
        // chipsAtStart as the amount won or lost.
        if (seat.dealtIn || !isCashTable())
            return false;
        if (mayBuyIn(seat.account, seat.wallet, request.amount(2)))
            rebuy(seat, request.amount(2));
        return true;
    case Verb::AwayMessage:
        // A tournament deals everybody in, present or not.
        if (!isCashTable())
            return false;
        sitOut(seat);
        return true;
    case Verb::BackMessage:
        comeBack(seat);
        return true;
    case Verb::TableChatIn:
        broadcast("tableChatOut", QJsonArray{seat.userId(), request.text(2)});
        return true;
    default:
        return false;
    }
}

void Table::connectionLost(Account& account) {
    // The account leaves the viewers first, so the broadcast below does not go to the lost
    // connection. A cash seat is given up after 120 seconds unless reconnect ends the absence; a
    // tournament seat stays.
    std::erase(viewers, &account);
    Seat* seat = seatOf(account);
    if (!seat)
        return;
    broadcast("playerConnectStatus", QJsonObject{{"playerId", account.id}, {"status", "disconnected"}});
    if (isCashTable())
        house.pace.clock.after(seat->absence, SEAT_KEPT_FOR, [this, seat] { standUp(*seat); });
}

void Table::reconnect(Account& account) {
    Seat* seat = seatOf(account);
    if (!seat)
        return;
    seat->absence.end();
    watch(account);
    // A player who has folded or was not dealt in gets an empty hand, though his seat may still
    // hold old tiles.
    const Pieces hand = seat->dealtIn && !seat->folded ? seat->hand : Pieces();
    tell(account, "tableReconnectMessage", QJsonArray{snapshot(), groupsJson({hand})});
    broadcast("playerConnectStatus", QJsonObject{{"playerId", account.id}, {"status", "connected"}});
    bringUpToDate(account);
}

void Table::watch(Account& account) {
    // Before he looks on, so that he is not told of the bot that leaves.
    makeWayForFace(account);
    // Opening the table twice must not list a viewer twice, or he would receive each broadcast
    // twice.
    if (std::ranges::find(viewers, &account) == viewers.end())
        viewers.push_back(&account);
}

void Table::stopWatching(Account& account) {
    if (std::erase(viewers, &account) > 0)
        account.tell(message("playerQuitObserve", QJsonObject{{"tableActorId", actorId()}}));
}

void Table::bringUpToDate(Account& viewer) {
    // The viewer is already on the list by now, so the broadcast in countDown reaches him as well.
    // While results are showing nothing is sent; the next count-down will tell him.
    if (stage == Stage::Resting) {
        countDown();
    } else if (stage == Stage::CountingDown) {
        tell(viewer, "newGameCountdown", secondsLeft());
    } else if (stage == Stage::Playing) {
        catchUp(viewer);
    }
}

void Table::refuse(const Account& account, const QString& reason) const {
    tell(account, "errorMessage", reason);
}

void Table::broadcast(const QString& code, const QJsonValue& content) const {
    const QJsonObject envelope = message(code, content, actorId());
    for (const Account* viewer : viewers)
        viewer->tell(envelope);
}

void Table::tell(const Account& account, const QString& code, const QJsonValue& content) const {
    account.tell(message(code, content, actorId()));
}

void Table::tell(const Seat& seat, const QString& code, const QJsonValue& content) const {
    // The game may go on addressing a seat whose player has left, such as one who is all in, and
    // the message is simply dropped.
    if (!seat.departed)
        tell(seat.account, code, content);
}

void Table::wait(Seconds span, std::function<void()> next) {
    // Ending the step cancels the previous timer and any bot's pending move. Code that announces
    // secondsLeft must call wait first, or it would report the end of the old step.
    step.end();
    stepEnd = house.pace.clock.elapsed() + house.pace.scaled(span);
    house.pace.after(step, span, std::move(next));
}

int Table::secondsLeft() const {
    // The allowance covers the moment that has passed since a step was begun.
    return Pace::announced(stepEnd - house.pace.clock.elapsed() + 100ms);
}

void Table::think(std::function<void()> move) {
    const int quickest = isCashTable() ? QUICKEST_THOUGHT_MS : QUICKEST_TOURNAMENT_THOUGHT_MS;
    const int slowest = isCashTable() ? SLOWEST_THOUGHT_MS : SLOWEST_TOURNAMENT_THOUGHT_MS;
    // The thought joins the current step without replacing it or changing its end. If the step is
    // over first, the bot's move is dropped and the step's own ending decides for it.
    house.pace.after(step, Milliseconds(random().between(quickest, slowest)), std::move(move));
}

Seat* Table::playerOf(const Account& account) const {
    Seat* seat = seatOf(account);
    return seat && seat->dealtIn ? seat : nullptr;
}

void Table::countDown() {
    stage = Stage::CountingDown;
    wait(isCashTable() ? COUNTDOWN : TOURNAMENT_COUNTDOWN, [this] { startHand(); });
    broadcast("newGameCountdown", secondsLeft());
}

void Table::startHand() {
    // The host goes first because it may take players away, and the count below has to see who is
    // left.
    if (!isCashTable())
        host->betweenHands(*this);
    // A tournament's table may be left short.
    if ((isCashTable() && viewers.empty()) || (!isCashTable() && playerCount() < 2)) {
        // No timer is left running here, so a cash table nobody watches stays still until someone
        // opens it and bringUpToDate starts the count-down.
        stage = Stage::Resting;
        return;
    }
    std::vector<Seat*> ready = visibleSeats();
    if (isCashTable())
        std::erase_if(ready, [](const Seat* seat) { return seat->away || !seat->account.isPresent(); });
    // A cash table's bots never sit out, but they may have made way for the faces of those who came to look on.
    // Others take their seats before long.
    if (ready.size() < 2)
        return countDown();
    // Visible seats come in seat order, which the games rely on when they search players() by
    // position. The list is empty beforehand, since finishHand took the last hand's players out.
    for (Seat* seat : ready) {
        seat->dealtIn = true;
        seat->folded = false;
        seat->chipsAtStart = seat->chips;
        seat->hand.clear();
        players_.push_back(seat);
    }
    stage = Stage::Playing;
    handId = house.log.newHandId();
    handStart = house.now();
    broadcast("gameStart", QJsonArray{handId, config().tableInfo()});
    broadcast("playerChips", chipsOfPlayers());
    playHand();
}

QJsonObject Table::chipsOfPlayers() const {
    QJsonObject chips;
    for (const Seat* seat : players()) {
        if (!seat->folded && !seat->departed)
            chips[seat->key()] = toAmount(seat->chips);
    }
    return chips;
}

// The game must have paid out the chips, named a dealer and given an outcome for each player
// before calling this. A stack that went from 1000 to 1300 is recorded as a win of 300.
void Table::finishHand(const std::map<const Seat*, Outcome>& outcomes, Seconds resultsPause) {
    PlayedHand hand{handId, &config(), handStart, house.now(), dealer->userId()};
    hand.witnesses.insert(viewers.begin(), viewers.end());
    for (const Seat* seat : players()) {
        const Outcome& outcome = outcomes.at(seat);
        hand.pot += outcome.fromPot;
        hand.witnesses.insert(&seat->account);
        hand.results.push_back(
            {&seat->account, seat->chips - seat->chipsAtStart, outcome.hand, seat->folded || outcome.mucked});
    }

    // Each viewer gets a message of his own, because what he may see of a hidden hand depends on
    // who he is. A result of exactly zero is reported as "lose".
    for (const Account* viewer : viewers) {
        QJsonArray results;
        for (const Seat* seat : players()) {
            const HandResult& result = *hand.resultOf(seat->account);
            results.append(QJsonObject{
                {"userId", seat->userId()},
                {"nickName", seat->account.nickName},
                {"position", seat->position},
                {config().game == Game::Niuniu ? "handCards" : "handTiles",
                 groupsJson(seat->folded ? Groups() : result.handSeenBy(*viewer))},
                {"muckCard", outcomes.at(seat).mucked},
                {"winLoseState", result.winLose > 0 ? "win" : "lose"},
                {"winLoseAmount", toAmount(result.winLose)},
                {"winFromPot", toAmount(outcomes.at(seat).fromPot)},
                {"endChips", toAmount(seat->chips)},
            });
        }
        tell(*viewer, "gameFinish", results);
    }
    // The record is moved away here, so nothing after this line may read it.
    house.log.add(std::move(hand));

    stage = Stage::ShowingResults;
    dealer = nullptr;
    // The list is emptied before seats are cashed out or sat out, so that work no longer finds a
    // hand in progress. Leaving and sitting out take effect here because chips and results are
    // settled by now.
    for (Seat* seat : std::exchange(players_, {})) {
        seat->dealtIn = false;
        if (seat->departed)
            cashOut(*seat);
        else if (seat->sitsOutAfterHand)
            sitOut(*seat);
    }
    wait(resultsPause, [this] { clearTable(); });
}

void Table::clearTable() {
    if (!isCashTable()) {
        host->betweenHands(*this);
        return countDown();
    }
    for (Seat* seat : visibleSeats()) {
        // A stack equal to the least needed may play on. Below that a bot buys in again, while a
        // person is made to sit out and keeps his seat.
        if (seat->chips >= config().leastToPlay())
            continue;
        if (seat->account.isBot())
            rebuy(*seat, botBuyIn());
        else
            sitOut(*seat);
    }
    countDown();
    moveBots();
}

} // namespace vx::practice

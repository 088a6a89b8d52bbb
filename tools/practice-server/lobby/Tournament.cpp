/*
 * Runs one tournament from registration to payout, going from Registering to Running to Finished
 * and never back. Opening it enters bots and plans a start; startOrPutOff() then either plans anew
 * or calls start(), which fixes the pool, seats the field and sets the level clock going. From
 * there the tables drive it through betweenHands(), which knocks players out, balances the tables
 * and at last finishes. The whole field stays in entrants after the start, while playing shrinks
 * and places grows with each player placed; ranks, prizes and lists are read from these.
 */
#include "practice-server/lobby/Tournament.h"

#include "practice-server/core/Wire.h"
#include "practice-server/tables/NewTable.h"

#include <algorithm>

namespace vx::practice {
namespace {

constexpr auto NAME = Account::TICKET_NAME;
// Both ids go out in entryOptions(), come back with the request to register, and are kept in
// account.registrations, where withdraw() reads which kind of fee to give back.
constexpr int CASH_OPTION = 1;
constexpr int TICKET_OPTION = 2;
constexpr Money ENTRY_FEE = 50_chips;
constexpr Money ADMIN_FEE = 5_chips;
// Six entrants bring in 6 * 50 = 300 chips, so the fees raise the pool above this only from the
// seventh on.
constexpr Money GUARANTEED_POOL = 300_chips;
constexpr int STARTING_CHIPS = 1'000;
constexpr int FEWEST_PLAYERS = 2;
constexpr int MOST_PLAYERS = 36;
// Any two players of a tournament may meet at its last table, so no two of its bots wear one face, nor one of its
// people's. With fewer faces than bots, the faces limit the field.
constexpr std::size_t BOT_ENTRANTS = 11;
/// Bots fill the field up to two tables when a person has registered.
constexpr std::size_t FULL_FIELD = 2 * SEAT_COUNT;
/// Short, so that a tournament is played through in a few minutes.
constexpr int LEVEL_MINUTES = 1;
/// From a person's registration to the start.
constexpr auto START_DELAY = 30s;
/// From the opening to the start, and from a start that finds nobody registered to the next.
constexpr auto WAIT_FOR_PEOPLE = 5min;
// Indexed by the value of State, so the two must keep the same order.
constexpr std::array STATES{"REGISTERING", "RUNNING", "FINISHED"};

// One entry for each level. raiseLevel() stays at the last one however long the play goes on.
constexpr auto LEVEL_STAKES = std::to_array({10, 20, 30, 50, 80, 120, 200, 300, 500, 800, 1'200, 2'000});
/// Solvarra's stacks shrink only by the blinds and the lost pots, so its blinds rise faster to end as soon.
constexpr int SOLVARRA_BLINDS_FACTOR = 4;

// At level 2, for example, the stake is 30 chips, or 30 * 4 = 120 in Solvarra. A level past the
// end of the table throws, so callers keep within it.
Money stakeAt(Game game, std::size_t level) {
    return LEVEL_STAKES.at(level) * (game == Game::Solvarra ? SOLVARRA_BLINDS_FACTOR : 1) * 1_chips;
}

struct Prize {
    const char* places;
    int percentEach;
};

// The shares add up to the whole pool: 45 + 25 + 15 + 3 * 5 = 100. The text of the places is both
// sent out and parsed by percentOf(), so it has to stay in the form "first-last", and the last
// bound has to agree with PLACES_PAID.
constexpr auto PRIZES = std::to_array<Prize>({{"1-1", 45}, {"2-2", 25}, {"3-3", 15}, {"4-6", 5}});
constexpr int PLACES_PAID = 6;

QJsonObject range(const QString& text) {
    return {{"range", text}};
}

QJsonArray prizes() {
    QJsonArray rows;
    for (const Prize& prize : PRIZES)
        rows.append(QJsonObject{{"place", range(prize.places)}, {"reward", QString::number(prize.percentEach) + "%"}});
    return rows;
}

// Place 5 fails the first three ranges, then "4-6" splits into 4 and 6 and gives 5 percent. Place
// 7 fits no range and gets 0, which place() takes as no prize.
int percentOf(int place) {
    for (const Prize& prize : PRIZES) {
        const QStringList bounds = QString(prize.places).split('-');
        if (place >= bounds.front().toInt() && place <= bounds.back().toInt())
            return prize.percentEach;
    }
    return 0;
}

QJsonArray levels(Game game) {
    QJsonArray rows;
    for (std::size_t index = 0; index < LEVEL_STAKES.size(); ++index) {
        QJsonObject level = stakesJson(game, stakeAt(game, index));
        level["time"] = LEVEL_MINUTES;
        rows.append(level);
    }
    return rows;
}

QJsonArray entryOptions() {
    return {
        QJsonObject{{"optionId", CASH_OPTION},
                    {"feeType", "CASH"},
                    {"registerFee", toAmount(ENTRY_FEE)},
                    {"adminFee", toAmount(ADMIN_FEE)}},
        QJsonObject{
            {"optionId", TICKET_OPTION}, {"feeType", "TICKET"}, {"registerFee", 1}, {"ticketId", Account::TICKET_ID}},
    };
}

/// A prize as the ranking and the award message state it.
QJsonObject award(Money prize) {
    return {{"moneyType", "CASH"}, {"reward", toAmount(prize)}};
}

} // namespace

// The stake is read from this->roomId's config line on purpose after the move: the parameter is
// already empty there, and the member is set because the class declares it before config.
Tournament::Tournament(House& house, Game game, int number, QString roomId)
    : house(house),
      roomId(std::move(roomId)),
      config{game, number, this->roomId, NAME, "F5E3B0", Currency::Tournament, stakeAt(game, 0)},
      opened(house.now()) {
    enterBots(BOT_ENTRANTS);
    planStart(WAIT_FOR_PEOPLE);
}

QJsonObject Tournament::describe() const {
    QJsonObject tournament = prizePool();
    tournament["roomCategoryId"] = roomId;
    tournament["tableInfo"] = config.tableInfo();
    tournament["state"] = STATES.at(static_cast<std::size_t>(state));
    tournament["registerTime"] = timeJson(opened);
    tournament["startTime"] = timeJson(plannedStart);
    tournament["minPlayer"] = FEWEST_PLAYERS;
    tournament["maxPlayer"] = MOST_PLAYERS;
    tournament["startingChips"] = STARTING_CHIPS;
    tournament["registerOptionsData"] = entryOptions();
    tournament["bettingConfigs"] = levels(config.game);
    tournament["vipLevelDownbound"] = vipLevels().first();
    tournament["vipLevelUpbound"] = vipLevels().last();
    tournament["rewards"] = QJsonArray{QJsonObject{
        {"range", range(QString("%1-%2").arg(FEWEST_PLAYERS).arg(MOST_PLAYERS))},
        {"totalWinner", PLACES_PAID},
        {"awardConfigs", prizes()},
    }};
    return tournament;
}

QJsonObject Tournament::headCount() const {
    return {
        {"a", actorId()}, {"n", static_cast<int>(entrants.size())}, {"s", STATES.at(static_cast<std::size_t>(state))}};
}

// Gives null when no table has that id. Tables are never taken out of the list, even when their
// last player has moved away, so the pointer lasts as long as the tournament.
Table* Tournament::tableNamed(const QString& actorId) const {
    const auto table = std::ranges::find(tables, actorId, &Table::actorId);
    return table == tables.end() ? nullptr : table->get();
}

void Tournament::reconnect(Account& account) const {
    for (const auto& table : tables)
        table->reconnect(account);
}

// Ends only the watching. The account stays in entrants, so a person who drops out before the
// start still counts as registered and still gets a seat.
void Tournament::connectionLost(Account& account) {
    observers_.erase(&account);
    for (const auto& table : tables)
        table->connectionLost(account);
}

void Tournament::handle(Account& account, const Request& request) {
    switch (request.verb()) {
    case Verb::ObserveTournament:
        // The full description follows at once, because `changed` reports only later changes.
        observers_.insert(&account);
        return account.tell(message("tournamentLobbyUpdate", describe()));
    case Verb::QuitObserveTournament:
        observers_.erase(&account);
        return;
    case Verb::RequestCurrentAwardInfo:
        return account.tell(message("currentAwardInfo", prizePool()));
    case Verb::RequestTournamentRegisterList:
        return account.tell(message("tournamentRegisterList", entrantList()));
    case Verb::TournamentRegist:
        // The entry is carried out before answer() runs, so the head count and description in the
        // reply already include it.
        return answer(account, "register", enter(account, request.integer(2)));
    case Verb::TournamentUnregist:
        return answer(account, "unregister", withdraw(account));
    default:
        return;
    }
}

// Checks everything before it takes anything, so a refusal leaves the account and the field as
// they were. Bots come through here too and pay the same fee.
QString Tournament::enter(Account& account, int optionId) {
    if (state != State::Registering)
        return "tournamentRunning";
    if (account.registrations.contains(config.number))
        return "tournamentAlreadyJoin";
    if (std::ssize(entrants) == MOST_PLAYERS)
        return "tournamentFull";
    if (optionId == CASH_OPTION) {
        if (account.balance(Wallet::Cash) < ENTRY_FEE + ADMIN_FEE)
            return "notEnoughRegisterCash";
        account.book({Wallet::Cash, -(ENTRY_FEE + ADMIN_FEE), house.now(), NAME, "Register"});
        // A ticket adds nothing to held, though its holder counts towards the pool like a paying
        // entrant.
        held += ENTRY_FEE + ADMIN_FEE;
    } else if (optionId == TICKET_OPTION) {
        if (account.tickets == 0)
            return "notEnoughRegisterTicket";
        --account.tickets;
    } else {
        return "unknownOption";
    }
    account.registrations[config.number] = optionId;
    entrants.push_back(&account);
    // The rest concerns people only: a bot neither drives out another entrant nor brings the start
    // forward.
    if (account.isBot())
        return {};
    const auto wearsHisFace = [&](const Account* entrant) {
        return entrant->isBot() && entrant->avatarIndex == account.avatarIndex;
    };
    // One bot at most can match, since enterBots() lets no two bots with one face in. It gets its
    // fee back through withdraw().
    if (const auto bot = std::ranges::find_if(entrants, wearsHisFace); bot != entrants.end())
        withdraw(**bot);
    // Only ever brings the start nearer: with four minutes left it moves to START_DELAY, while a
    // second person who enters with 20 seconds left does not push it back. Both sides are in real
    // time, hence the scaling.
    if (timeToStart() > house.pace.scaled(START_DELAY))
        planStart(START_DELAY);
    return {};
}

// Goes through the bots in random order and passes over those that clash. A bot that has already
// entered finds its own face in the field and is passed over as well, so a second call from
// start() only tops the field up. The field stays smaller when the bots or their faces run out.
void Tournament::enterBots(std::size_t fieldSize) {
    std::vector<Account*> bots = house.accounts.bots();
    house.random.shuffle(bots);
    for (Account* bot : bots) {
        const auto wearsItsFace = [&](const Account* entrant) { return entrant->avatarIndex == bot->avatarIndex; };
        if (entrants.size() < fieldSize && std::ranges::none_of(entrants, wearsItsFace))
            enter(*bot, CASH_OPTION);
    }
}

// Possible only until the start, since the pool and the seats are fixed from then on. It does not
// move the start; if the last person leaves, startOrPutOff() finds nobody and plans anew.
QString Tournament::withdraw(Account& account) {
    if (state != State::Registering)
        return "tournamentRunning";
    if (std::erase(entrants, &account) == 0)
        return "notRegistered";
    // Gives back what was paid, fee for fee or ticket for ticket. This has to be read before the
    // registration is erased below.
    if (account.registrations.at(config.number) == CASH_OPTION) {
        account.book({Wallet::Cash, ENTRY_FEE + ADMIN_FEE, house.now(), NAME, "Unregister"});
        held -= ENTRY_FEE + ADMIN_FEE;
    } else {
        ++account.tickets;
    }
    account.registrations.erase(config.number);
    return {};
}

void Tournament::planStart(Seconds span) {
    // Drops the earlier plan first, or the tournament could be started by both.
    starting.end();
    house.pace.after(starting, span, [this] { startOrPutOff(); });
    // The timer takes the span as play time, but this date is compared with the house clock, so
    // the span has to be scaled here.
    plannedStart = house.now().addMSecs(std::chrono::round<Milliseconds>(house.pace.scaled(span)).count());
    changed();
}

// Negative once the planned moment has passed.
Seconds Tournament::timeToStart() const {
    return Milliseconds(house.now().msecsTo(plannedStart));
}

void Tournament::startOrPutOff() {
    if (people().empty())
        planStart(WAIT_FOR_PEOPLE);
    else
        start();
}

// A refusal sends the status alone. A success also sends the lists, the balance and the
// description that it altered, and for a registration the countdown to the start.
void Tournament::answer(const Account& account, const QString& type, const QString& failure) const {
    QJsonObject status{{"tournamentActorId", actorId()}, {"userId", account.id}, {"type", type}, {"status", "success"}};
    if (!failure.isEmpty()) {
        status["status"] = "fail";
        status["failReason"] = failure;
        return account.tell(message("tournamentRegisterStatus", status));
    }
    // Fills only the list that matches the request: for "register" the account's id stands in the
    // first set and the second is empty.
    const auto pendingTo = [&](const char* wanted) { return type == wanted ? QJsonArray{account.id} : QJsonArray(); };
    account.tell(message("tournamentPendingList", QJsonObject{{"tournamentActorId", actorId()},
                                                              {"pendingRegisterIdSet", pendingTo("register")},
                                                              {"pendingUnregisterIdSet", pendingTo("unregister")}}));
    account.tellPlayerInfo();
    account.tell(message("tournamentRegisterStatus", status));
    account.tell(message("miniTableUpdate", QJsonObject{{"catId", roomId}, {"items", QJsonArray{headCount()}}}));
    account.tell(message("tournamentLobbyUpdate", describe()));
    if (type == "register") {
        account.tell(
            message("tournamentNotice", QJsonObject{{"tourId", config.number},
                                                    {"tourName", NAME},
                                                    {"tourNoticeCountDownSec", Pace::announced(timeToStart())}}));
    }
}

void Tournament::start() {
    // Has to come before the state changes, because enter() refuses everybody once the tournament
    // runs.
    enterBots(FULL_FIELD);
    starting.end();
    state = State::Running;
    // Fixed here for good. With 12 entrants it is 12 * 50 = 600 chips; with five it is the
    // guaranteed 300.
    pool = std::max<Money>(GUARANTEED_POOL, std::ssize(entrants) * ENTRY_FEE);
    playing = entrants;
    house.random.shuffle(playing);

    // Rounds up, so one player more than a full table makes a second table.
    const std::size_t tableCount = (playing.size() + SEAT_COUNT - 1) / SEAT_COUNT;
    for (std::size_t number = 1; number <= tableCount; ++number)
        tables.push_back(newTable(house, tableConfigs.emplace_back(config), static_cast<int>(number), this));
    tellPeople(message("tournamentStarted", actorId()));
    // Deals the shuffled players out in turn, so the tables differ by one player at most. All are
    // seated before the first table opens.
    for (std::size_t index = 0; index < playing.size(); ++index)
        tables.at(index % tableCount)->seatEntrant(*playing.at(index), STARTING_CHIPS * 1_chips);
    for (const auto& table : tables)
        table->open();
    changed();
    house.pace.clock.every(levelClock, house.pace.scaled(std::chrono::minutes(LEVEL_MINUTES)),
                           [this] { raiseLevel(); });
}

// Changes only the tournament's own config. Each table takes the new stake up in betweenHands(),
// and players already out are not told.
void Tournament::raiseLevel() {
    level = std::min(level + 1, LEVEL_STAKES.size() - 1);
    config.stake = stakeAt(config.game, level);
    for (const Account* player : playing) {
        if (!player->isBot())
            player->tell(message("blindUpdate", stakesJson(config.game, config.stake), actorId()));
    }
}

// The order matters: players are knocked out before the tables are balanced, so that nobody
// without enough chips is moved, and the new stake is set last. The table must be one of this
// tournament's, as its config is looked up by address and the result is used unchecked.
void Tournament::betweenHands(Table& table) {
    // Ignores a table that reports after the winner is known.
    if (state != State::Running)
        return;
    knockOut(table);
    if (playing.size() == 1)
        return finish();
    balance(table);
    // A hand is played to its end at the stakes it began with: a Niuniu dealer's chips cover no more.
    std::ranges::find(tableConfigs, &table.config(), [](const TableConfig& each) { return &each; })->stake =
        config.stake;
}

// Measures the stacks by the tournament's current level, which may already be above the one the
// table has just played.
void Tournament::knockOut(Table& table) {
    std::vector<std::pair<Account*, Money>> stacks = table.stacks();
    std::erase_if(stacks, [this](const auto& stack) { return stack.second >= config.leastToPlay(); });
    // The smallest stack is placed first and so ranks lowest. With five players left and stacks of
    // 0 and 5 chips going out together, the 0 comes fifth and the 5 fourth.
    std::ranges::sort(stacks, {}, [](const auto& stack) { return stack.second; });
    // Somebody has to win: of a field that is short of chips all at once, the biggest stack goes on.
    if (stacks.size() == playing.size())
        stacks.pop_back();
    for (const auto& [player, chips] : stacks)
        place(table, *player);
}

// Breaks the table up when one player sits alone or when more tables are in use than the players
// left would fill. It does so only if the other tables in use can take everybody; otherwise it
// waits for a later hand.
void Tournament::balance(Table& table) {
    const int players = table.playerCount();
    std::size_t inUse = 0;
    int roomElsewhere = 0;
    for (const auto& other : tables) {
        inUse += other->playerCount() > 0 ? 1 : 0;
        if (other.get() != &table && other->playerCount() > 0)
            roomElsewhere += SEAT_COUNT - other->playerCount();
    }
    const std::size_t needed = (playing.size() + SEAT_COUNT - 1) / SEAT_COUNT;
    if (players == 0 || (players >= 2 && inUse <= needed) || roomElsewhere < players)
        return;
    for (const auto& [player, chips] : table.stacks()) {
        // Always finds a table: roomElsewhere counted at least as many free seats as there are
        // players to move, and each move uses up one.
        Table& other = **std::ranges::find_if(tables, [&](const auto& each) {
            return each.get() != &table && each->playerCount() > 0 && each->playerCount() < SEAT_COUNT;
        });
        player->tell(message("tournamentTableClose", QJsonArray{table.actorId(), actorId()}));
        other.seatEntrant(*player, table.unseat(*player));
        other.open();
    }
}

// The rank is the number still playing, this player included, so it has to be read before the
// player is erased. The last one left therefore gets 1.
void Tournament::place(Table& table, Account& player) {
    const int rank = static_cast<int>(playing.size());
    std::erase(playing, &player);
    places[&player] = rank;
    player.registrations.erase(config.number);
    player.tell(message("tournamentFinish", QJsonArray{rank, table.actorId()}, actorId()));
    table.unseat(player);
    if (const Money prize = prizeOf(rank); prize > 0) {
        held -= prize;
        player.book({Wallet::Cash, prize, house.now(), NAME, "Award"});
        player.tellPlayerInfo();
        player.tell(message("tournamentAward", QJsonObject{{"tourActorId", actorId()},
                                                           {"finalRank", rank},
                                                           {"rewardToBonusWallet", false},
                                                           {"award", award(prize)}}));
    }
}

// For a pool of 333 units, places 2 to 6 get 83, 49, 16, 16 and 16, together 180. The winner gets
// the other 153 rather than the 149 of a plain 45 percent.
Money Tournament::prizeOf(int place) const {
    // What the rounding leaves goes to the winner, so that the pool is paid out to the cent.
    Money shares = 0;
    for (int other = 2; other <= PLACES_PAID; ++other)
        shares += pool * percentOf(other) / 100;
    return place == 1 ? pool - shares : pool * percentOf(place) / 100;
}

void Tournament::finish() {
    // Refers to the account, not to the list's element, so it stays valid when place() empties
    // playing.
    Account& winner = *playing.front();
    const auto seatsWinner = [&](const auto& table) {
        const auto stacks = table->stacks();
        return std::ranges::find(stacks, &winner, &std::pair<Account*, Money>::first) != stacks.end();
    };
    place(**std::ranges::find_if(tables, seatsWinner), winner);
    state = State::Finished;
    levelClock.end();
    tellPeople(message("tournamentCompletelyFinish", actorId()));
    changed();
    finished();
}

// Drawn from entrants rather than playing, so those knocked out still hear of the end.
std::vector<Account*> Tournament::people() const {
    std::vector<Account*> people = entrants;
    std::erase_if(people, [](const Account* entrant) { return entrant->isBot(); });
    return people;
}

void Tournament::tellPeople(const QJsonObject& envelope) const {
    for (const Account* person : people())
        person->tell(envelope);
}

QJsonObject Tournament::prizePool() const {
    // The pool is 0 until start() sets it, so before that the same formula is worked out from the
    // entries so far.
    const Money shown =
        state == State::Registering ? std::max<Money>(GUARANTEED_POOL, std::ssize(entrants) * ENTRY_FEE) : pool;
    return {
        {"actorId", actorId()},
        {"totalRegisterCount", static_cast<int>(entrants.size())},
        {"minimumPod", toAmount(GUARANTEED_POOL)},
        {"totalPodAmount", toAmount(shown)},
        {"awardInfo", prizes()},
    };
}

QJsonObject Tournament::entrantList() const {
    std::map<const Account*, Money> chips;
    for (const auto& table : tables) {
        for (const auto& [player, stack] : table->stacks())
            chips[player] = stack;
    }
    std::vector<Account*> ranked = entrants;
    // The players who are left by their chips, then those who are out by their places.
    const auto order = [&](const Account* entrant) {
        // Players still in have 0 as their first key and so come before every place; the negated
        // stack puts the biggest first. Stacks of 3,000 and 1,200 and a fourth place sort as (0,
        // -3000), (0, -1200), (4, 0). Equal stacks go by id.
        return std::tuple(places.contains(entrant) ? places.at(entrant) : 0, -chips[entrant], entrant->id);
    };
    std::ranges::sort(ranked, {}, order);
    QJsonArray list;
    for (const Account* entrant : ranked) {
        // No table exists during registration, so the starting stack is shown instead of the 0
        // that the map would give.
        QJsonObject row{{"u", entrant->id},
                        {"n", entrant->nickName},
                        {"c", state == State::Registering ? STARTING_CHIPS : toAmount(chips[entrant])}};
        if (places.contains(entrant)) {
            row["f"] = places.at(entrant);
            if (const Money prize = prizeOf(places.at(entrant)); prize > 0)
                row["a"] = award(prize);
        }
        list.append(row);
    }
    return {{"tournamentActorId", actorId()}, {"registeredPlayerList", list}};
}

} // namespace vx::practice

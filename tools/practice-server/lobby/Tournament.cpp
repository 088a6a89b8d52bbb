#include "practice-server/lobby/Tournament.h"

#include "practice-server/core/Wire.h"

#include <algorithm>

namespace vx::practice {
namespace {

constexpr auto NAME = Account::TICKET_NAME;
constexpr auto STATE = "REGISTERING";
constexpr int CASH_OPTION = 1;
constexpr int TICKET_OPTION = 2;
constexpr Money ENTRY_FEE = 50_chips;
constexpr Money ADMIN_FEE = 5_chips;
constexpr Money GUARANTEED_POOL = 300_chips;
constexpr int STARTING_CHIPS = 3'000;
constexpr int FEWEST_PLAYERS = 2;
constexpr int MOST_PLAYERS = 36;
constexpr std::size_t BOT_ENTRANTS = 11;
constexpr int LEVEL_MINUTES = 5;
constexpr int HOURS_AHEAD = 3;
constexpr qint64 HOUR = 3'600;

constexpr auto LEVEL_STAKES = std::to_array({10, 20, 30, 50, 80, 120, 200, 300, 500, 800, 1'200, 2'000});

struct Prize {
    const char* places;
    int percentEach;
};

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

QJsonArray levels(Game game) {
    QJsonArray rows;
    for (const int stake : LEVEL_STAKES) {
        QJsonObject level = stakesJson(game, stake * 1_chips);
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

} // namespace

Tournament::Tournament(House& house, Game game, int number, QString roomId)
    : house(house), game(game), number(number), roomId(std::move(roomId)), opened(house.now()) {
    while (entrants.size() < BOT_ENTRANTS)
        enter(*house.random.pick(house.accounts.bots()), CASH_OPTION);
}

QString Tournament::actorId() const {
    return QString("%1_tournament_%2").arg(gameCode(game)).arg(number);
}

QJsonObject Tournament::describe() const {
    QJsonObject info =
        TableConfig{game, number, roomId, NAME, "F5E3B0", Currency::Cash, LEVEL_STAKES.front() * 1_chips}.tableInfo();
    info["creatorActorId"] = actorId();
    info["currency"] = "TOURNAMENT";
    const qint64 start = (house.now().toSecsSinceEpoch() / HOUR + HOURS_AHEAD) * HOUR;

    QJsonObject tournament = prizePool();
    tournament["roomCategoryId"] = roomId;
    tournament["tableInfo"] = info;
    tournament["state"] = STATE;
    tournament["registerTime"] = timeJson(opened);
    tournament["startTime"] = timeJson(QDateTime::fromSecsSinceEpoch(start));
    tournament["minPlayer"] = FEWEST_PLAYERS;
    tournament["maxPlayer"] = MOST_PLAYERS;
    tournament["startingChips"] = STARTING_CHIPS;
    tournament["registerOptionsData"] = entryOptions();
    tournament["bettingConfigs"] = levels(game);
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
    return {{"a", actorId()}, {"n", static_cast<int>(entrants.size())}, {"s", STATE}};
}

Money Tournament::feesHeld() const {
    const auto paidCash = [this](const Account* entrant) { return entrant->registrations.at(number) == CASH_OPTION; };
    return std::ranges::count_if(entrants, paidCash) * (ENTRY_FEE + ADMIN_FEE);
}

void Tournament::handle(Account& account, const Request& request) {
    switch (request.verb()) {
    case Verb::ObserveTournament:
        return account.tell(message("tournamentLobbyUpdate", describe()));
    case Verb::RequestCurrentAwardInfo:
        return account.tell(message("currentAwardInfo", prizePool()));
    case Verb::RequestTournamentRegisterList:
        return account.tell(message("tournamentRegisterList", entrantList()));
    case Verb::TournamentRegist:
        return answer(account, "register", enter(account, request.integer(2)));
    case Verb::TournamentUnregist:
        return answer(account, "unregister", withdraw(account));
    default:
        return;
    }
}

QString Tournament::enter(Account& account, int optionId) {
    if (account.registrations.contains(number))
        return "tournamentAlreadyJoin";
    if (std::ssize(entrants) == MOST_PLAYERS)
        return "tournamentFull";
    if (optionId == CASH_OPTION) {
        if (account.balance(Wallet::Cash) < ENTRY_FEE + ADMIN_FEE)
            return "notEnoughRegisterCash";
        account.book({Wallet::Cash, -(ENTRY_FEE + ADMIN_FEE), house.now(), NAME, "Register"});
    } else if (optionId == TICKET_OPTION) {
        if (account.tickets == 0)
            return "notEnoughRegisterTicket";
        --account.tickets;
    } else {
        return "unknownOption";
    }
    account.registrations[number] = optionId;
    entrants.push_back(&account);
    return {};
}

QString Tournament::withdraw(Account& account) {
    if (std::erase(entrants, &account) == 0)
        return "notRegistered";
    if (account.registrations.at(number) == CASH_OPTION)
        account.book({Wallet::Cash, ENTRY_FEE + ADMIN_FEE, house.now(), NAME, "Unregister"});
    else
        ++account.tickets;
    account.registrations.erase(number);
    return {};
}

void Tournament::answer(const Account& account, const QString& type, const QString& failure) const {
    QJsonObject status{{"tournamentActorId", actorId()}, {"userId", account.id}, {"type", type}, {"status", "success"}};
    if (!failure.isEmpty()) {
        status["status"] = "fail";
        status["failReason"] = failure;
        return account.tell(message("tournamentRegisterStatus", status));
    }
    const auto pendingTo = [&](const char* wanted) { return type == wanted ? QJsonArray{account.id} : QJsonArray(); };
    account.tell(message("tournamentPendingList", QJsonObject{{"tournamentActorId", actorId()},
                                                              {"pendingRegisterIdSet", pendingTo("register")},
                                                              {"pendingUnregisterIdSet", pendingTo("unregister")}}));
    account.tellPlayerInfo();
    account.tell(message("tournamentRegisterStatus", status));
    account.tell(message("miniTableUpdate", QJsonObject{{"catId", roomId}, {"items", QJsonArray{headCount()}}}));
    account.tell(message("tournamentLobbyUpdate", describe()));
}

QJsonObject Tournament::prizePool() const {
    return {
        {"actorId", actorId()},
        {"totalRegisterCount", static_cast<int>(entrants.size())},
        {"minimumPod", toAmount(GUARANTEED_POOL)},
        {"totalPodAmount", toAmount(std::max<Money>(GUARANTEED_POOL, std::ssize(entrants) * ENTRY_FEE))},
        {"awardInfo", prizes()},
    };
}

QJsonObject Tournament::entrantList() const {
    QJsonArray list;
    for (const Account* entrant : entrants)
        list.append(QJsonObject{{"u", entrant->id}, {"n", entrant->nickName}, {"c", STARTING_CHIPS}});
    return {{"tournamentActorId", actorId()}, {"registeredPlayerList", list}};
}

} // namespace vx::practice

/*
 * Holds what one player owns and turns it into the messages the client reads. Bookings change the
 * balances, and the player info gathers the balances, tickets, registrations and public profile
 * into one message. Messages go out through the connected peer and are dropped when there is none.
 */
#include "practice-server/accounts/Account.h"

#include "practice-server/core/Wire.h"

#include <array>

namespace vx::practice {
namespace {

struct VipLevel {
    int id;
    const char* name;
    int requiredPoints;
    int retentionPoints;
    const char* period;
};

// An account's vipRank is an index into this table, so the order matters and a new row in the
// middle would shift the ranks after it. Rank 1 is Fire Dragon, with id 1002.
constexpr auto VIP_LEVELS = std::to_array<VipLevel>({
    {1001, "Earth Dragon", 0, 0, "MONTHLY"},
    {1002, "Fire Dragon", 750, 750, "MONTHLY"},
    {1003, "Water Dragon", 3'000, 2'000, "MONTHLY"},
    {1004, "Wind Dragon", 7'500, 5'000, "MONTHLY"},
    {1005, "Light Dragon", 100'000, 70'000, "YEARLY"},
    {1006, "Gold Dragon", 1'000'000, 0, "YEARLY"},
});

constexpr int DAYS_LEFT_IN_VIP_PERIOD = 30;

QJsonObject levelJson(const VipLevel& level) {
    return {
        {"id", level.id},
        {"levelName", level.name},
        {"requiredPoint", level.requiredPoints},
        {"retentionPoint", level.retentionPoints},
        {"monthlyYearly", level.period},
    };
}

} // namespace

QString walletCode(Wallet wallet) {
    if (wallet == Wallet::PlayMoney)
        return "PLAY_MONEY";
    return wallet == Wallet::Cash ? "REAL_CASH" : "BONUS_WALLET";
}

QJsonArray vipLevels() {
    QJsonArray levels;
    for (const VipLevel& level : VIP_LEVELS)
        levels.append(levelJson(level));
    return levels;
}

void Account::tell(const QJsonObject& envelope) const {
    if (peer)
        peer->send(envelope);
}

// A vipRank outside the table makes the lookup throw.
QJsonObject Account::profile() const {
    return {
        {"userId", id},
        {"nickName", nickName},
        {"avatarIndex", avatarIndex},
        {"backgroundIndex", 0},
        {"membershipId", QString("practice%1").arg(id)},
        {"operatorCode", "1"},
        {"currency", currency},
        {"countryCode", countryCode},
        {"vipAlertStatus", "UNCHANGED"},
        {"vipLevel", levelJson(VIP_LEVELS.at(vipRank))},
    };
}

void Account::tellPlayerInfo() const {
    if (!peer)
        return;
    QJsonArray ticketList;
    for (int ticket = 0; ticket < tickets; ++ticket)
        ticketList.append(QJsonObject{{"id", TICKET_ID}, {"ticketName", TICKET_NAME}});
    QJsonArray tournaments;
    for (const auto& [tourId, optionId] : registrations)
        tournaments.append(QJsonObject{{"tourId", tourId}, {"optionId", optionId}});
    // Twice the level's own requirement lies above its threshold and below the next one: rank 1
    // shows 1,500 points, between 750 and 3,000. Rank 0 shows none.
    const int points = 2 * VIP_LEVELS.at(vipRank).requiredPoints;

    QJsonObject info = profile();
    // The player's own message carries the number as "id", where the profile shown to others has
    // "userId".
    info["id"] = info.take("userId");
    info["trialUser"] = kind == Kind::Guest;
    info["currencyRate"] = 1;
    info["cash"] = toAmount(balance(Wallet::Cash));
    info["bonusWallet"] = toAmount(balance(Wallet::Bonus));
    info["playMoney"] = toAmount(balance(Wallet::PlayMoney));
    for (const char* key :
         {"totalFrequentPlayerPoint", "totalFppEarned", "totalMonthlyVipPoint", "totalYearlyVipPoint"})
        info[key] = points;
    info["remainEarnDaysForUpgrade"] = DAYS_LEFT_IN_VIP_PERIOD;
    info["remainEarnDaysForDowngrade"] = DAYS_LEFT_IN_VIP_PERIOD;
    info["rolloverClaimCount"] = 0;
    info["tickets"] = ticketList;
    info["registeredTourInfos"] = tournaments;
    info["fppStoreItemInfos"] = QJsonArray();
    info["userAvatarInfos"] = QJsonArray();
    tell(message("playerInfo", info));
}

// A wallet that was never booked has no entry and counts as empty. Looking first avoids adding
// one, which a const method could not do.
Money Account::balance(Wallet wallet) const {
    return balances.contains(wallet) ? balances.at(wallet) : 0;
}

void Account::book(Movement movement) {
    // A first booking starts the wallet from 0. Withdrawals are negative amounts: after 500 and
    // then -200, the second movement records a balance of 300.
    movement.balanceAfter = balances[movement.wallet] += movement.amount;
    // Bots keep a balance but no statement.
    if (!isBot())
        statement_.push_back(std::move(movement));
}

} // namespace vx::practice

/*
 * Turns a row's game and base stake into the limits and JSON keys that its tables work with. Both
 * buy-in limits are multiples of the stake, so they follow whenever the stake is raised. Seating
 * asks for the limits and wallets, while tableInfo builds on stakesJson and adds identity,
 * currency and timing.
 */
#include "practice-server/tables/TableConfig.h"

#include "practice-server/rules/Niuniu.h"
#include "practice-server/rules/Solvarra.h"

#include <array>

namespace vx::practice {
namespace {

/// Enough to pay the dearest hand that a player can lose.
constexpr int NIUNIU_MIN_BETS = niuniu::HIGHEST_MULTIPLIER * niuniu::HIGHEST_PAYOUT;
constexpr int NIUNIU_MAX_BETS = 500;
constexpr int SOLVARRA_MIN_BLINDS = 20;
constexpr int SOLVARRA_MAX_BLINDS = 200;

} // namespace

QJsonObject stakesJson(Game game, Money stake) {
    if (game == Game::Niuniu)
        return {{"minBetAmount", toAmount(stake)}, {"minJoinAmount", toAmount(stake * NIUNIU_MIN_BETS)}};
    return {{"smallBlind", toAmount(stake / 2)}, {"bigBlind", toAmount(stake)}, {"ante", 0}};
}

QString TableConfig::actorId() const {
    const char* kind = currency == Currency::Tournament ? "tournament" : "tableConfig";
    return QString("%1_%2_%3").arg(gameCode(game), kind).arg(number);
}

Money TableConfig::minBuyIn() const {
    return stake * (game == Game::Niuniu ? NIUNIU_MIN_BETS : SOLVARRA_MIN_BLINDS);
}

Money TableConfig::maxBuyIn() const {
    return stake * (game == Game::Niuniu ? NIUNIU_MAX_BETS : SOLVARRA_MAX_BLINDS);
}

// A Niuniu player needs the full minimum, since a single loss may cost that much; in Solvarra one
// unit of Money is enough.
Money TableConfig::leastToPlay() const {
    return game == Game::Niuniu ? minBuyIn() : 1;
}

// The list is empty for a tournament, so Table::join finds no wallet there and refuses.
std::vector<Wallet> TableConfig::wallets() const {
    if (currency == Currency::Tournament)
        return {};
    if (currency == Currency::PlayMoney)
        return {Wallet::PlayMoney};
    return {Wallet::Cash, Wallet::Bonus};
}

QJsonObject TableConfig::tableInfo() const {
    QJsonObject info = stakesJson(game, stake);
    info["creatorActorId"] = actorId();
    info["displayName"] = name;
    info["colorCode"] = colorCode;
    // The enum's value is the index into this list, so both must keep the same order; at() throws
    // for a value beyond the end.
    constexpr std::array CURRENCIES{"CASH", "PLAY_MONEY", "TOURNAMENT"};
    info["currency"] = CURRENCIES.at(static_cast<std::size_t>(currency));
    info["seatsPerTable"] = SEAT_COUNT;
    info["betTimeInSec"] = TURN_SECONDS;
    info["rakeRate"] = 0;
    info["minBuyInAmount"] = toAmount(minBuyIn());
    info["maxBuyInAmount"] = toAmount(maxBuyIn());
    if (game == Game::Solvarra) {
        info["playerHandSize"] = solvarra::HAND_SIZE;
        info["discardType"] = "Normal";
    }
    return info;
}

} // namespace vx::practice

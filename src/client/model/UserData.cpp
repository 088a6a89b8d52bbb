/*
 * Holds the logged-in player and the other players met, and works out balances, fee checks and
 * exchange texts for them. Both kinds of record live in one Users object, which player() and
 * GetUserById() fetch from Runtime. A full load fills the identity, balances, VIP standing and
 * belongings in turn, whereas joining a table brings a smaller set of fields. The balance texts
 * join the amount from getBalanceByFeeType with the name from unitOf. currencyRate links the two
 * currencies: multiplying by it leads to the player's own, dividing leads back to the game's.
 */
#include "client/model/UserData.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/TesterNames.h"
#include "engine/base/Globalization.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

// A std::map never moves its elements, so references to other users stay valid while more are
// added.
struct Users {
    UserData player;
    std::map<int, UserData> others;
};

// A type of its own with a default constructor, so that Runtime can be asked for it by type and
// the names keep their numbers between calls.
struct PlayerStandIns : TesterNames {
    PlayerStandIns() : TesterNames("Tester") {}
};

// Cash goes by two words, the fee type of a register option and the wallet name "REAL_CASH";
// either one counts.
bool isCash(const QString& feeType) {
    return feeType == RegisterOptionData::TYPE_CASH || walletNamed(feeType) == Wallet::Cash;
}

} // namespace

void UserGameData::resetStates() {
    // Leaves isAway, isMuck and isPlaying as they stand, and so does reset(), which adds just the
    // chips.
    isWinnerByOthersFold = isWinner = isLoser = isFold = false;
}

void UserGameData::reset() {
    resetStates();
    chips = 0;
}

UserData& UserData::player() {
    return Runtime::get<Users>().player;
}

UserData& UserData::GetUserById(int id) {
    Users& users = Runtime::get<Users>();
    // The player's record is kept outside the map, so this test must come first; otherwise a
    // second record would arise under the same id.
    if (id == users.player.id)
        return users.player;
    UserData& user = users.others[id];
    user.id = id;
    return user;
}

bool UserData::loadFrom(const Json& data) {
    if (!data.isObject() || !data["id"].exists())
        return false;
    id = data["id"].integer();
    inTrialMode = data["trialUser"].truthy();
    currentObserveState = data["currentObserveState"].orElse({}).text();
    membershipId = data["membershipId"].text();
    nickName_ = data["nickName"].text();
    countryCode = data["countryCode"].text();
    operatorCode = data["operatorCode"].text();
    avatarIndex = data["avatarIndex"].integer();
    backgroundIndex = data["backgroundIndex"].integer();
    loadBalances(data);
    loadVipStanding(data);
    loadBelongings(data);
    return true;
}

void UserData::loadBalances(const Json& data) {
    currency = data["currency"].text();
    currencyRate = data["currencyRate"].number();
    cash = data["cash"].number(0);
    bonusWallet = data["bonusWallet"].number(0);
    playMoney = data["playMoney"].number(0);
    totalFrequentPlayerPoint = data["totalFrequentPlayerPoint"].number(0);
    totalFppEarned = data["totalFppEarned"].number(0);
    rolloverClaimCount = data["rolloverClaimCount"].integer();
}

void UserData::loadVipStanding(const Json& data) {
    // A message without a level keeps the earlier one, while the plain fields below are assigned
    // on each load.
    if (const Json level = data["vipLevel"]; level.exists())
        vipLevel.loadFrom(level);
    vipAlertStatus = data["vipAlertStatus"].text();
    totalMonthlyVipPoint = data["totalMonthlyVipPoint"].number(0);
    totalYearlyVipPoint = data["totalYearlyVipPoint"].number(0);
    remainEarnDaysForUpgrade = data["remainEarnDaysForUpgrade"].integer();
    remainEarnDaysForDowngrade = data["remainEarnDaysForDowngrade"].integer();
}

void UserData::loadBelongings(const Json& data) {
    registeredTourInfos.loadFrom(data);
    // Tickets and avatars keep their earlier content when the message leaves them out. The store
    // items are cleared in any case, so there a missing list means an empty one.
    if (const Json list = data["tickets"]; list.exists())
        loadEach(tickets, list);
    fppStoreItemInfos.clear();
    for (const Json& item : data["fppStoreItemInfos"].items())
        fppStoreItemInfos.push_back({item["itemId"].integer(), item["buyTimes"].integer()});
    if (const Json list = data["userAvatarInfos"]; list.exists())
        userAvatarInfos = integersOf(list);
}

// Takes what a table tells about a player. The id, the balances and the belongings are not
// touched, so the record must already have been fetched by its id.
void UserData::loadFromPlayerJoinData(const PlayerJoinTableData& join) {
    nickName_ = join.nickName;
    avatarIndex = join.avatarIndex;
    backgroundIndex = join.backgroundIndex;
    disconnect = join.disconnect;
    membershipId = join.membershipId;
    operatorCode = join.operatorCode;
    currency = join.currency;
    countryCode = join.countryCode;
    vipAlertStatus = join.vipAlertStatus;
    vipLevel = join.vipLevel;
}

void UserData::cleanUp() {
    // From here on, GetUserById no longer finds this record under the former id.
    id = -1;
    inTrialMode = false;
    currentObserveState.clear();
    membershipId.clear();
    nickName_.clear();
    avatarIndex = -1;
    backgroundIndex = 0;
    cash = bonusWallet = playMoney = totalFrequentPlayerPoint = totalFppEarned = 0;
    vipLevel = {};
    totalMonthlyVipPoint = totalYearlyVipPoint = 0;
    remainEarnDaysForUpgrade = remainEarnDaysForDowngrade = 0;
    registeredTourInfos.items.clear();
    tickets.clear();
    fppStoreItemInfos.clear();
    userAvatarInfos.clear();
}

QString UserData::nickName() const {
    return GameSetting::Obj().FOR_TESTER ? Runtime::get<PlayerStandIns>().standInFor(nickName_) : nickName_;
}

UserGameData* UserData::GetGameData(const QString& tableActorId) {
    // The map creates a missing entry and never moves the others, so pointers handed out earlier
    // survive new tables.
    return tableActorId.isEmpty() ? nullptr : &gameData[tableActorId];
}

double UserData::getBalanceByFeeType(const QString& feeType, int ticketId) const {
    if (isCash(feeType))
        return cash;
    if (feeType == RegisterOptionData::TYPE_BONUS_WALLET)
        return bonusWallet;
    if (feeType == RegisterOptionData::TYPE_PLAY_MONEY)
        return playMoney;
    if (feeType == RegisterOptionData::TYPE_FPP)
        return totalFrequentPlayerPoint;
    // The balance of a ticket fee is a count: with tickets of ids 7, 7 and 9, id 7 gives 2.
    // Without a ticket id the result is 0.
    if (feeType == RegisterOptionData::TYPE_TICKET && ticketId >= 0)
        return double(std::ranges::count(tickets, ticketId, &TicketData::id));
    return 0;
}

QString UserData::getBalanceStringByFeeType(const QString& feeType, int ticketId) const {
    const double balance = getBalanceByFeeType(feeType, ticketId);
    // Points and tickets are counts, so they bypass the currency format and always carry their
    // unit.
    if (feeType == RegisterOptionData::TYPE_FPP || feeType == RegisterOptionData::TYPE_TICKET)
        return numberText(balance) + ' ' + unitOf(feeType, balance);

    const GameSetting& settings = GameSetting::Obj();
    const bool namesUnits = settings.CheckRunningWithNormalMode() && settings.OP != u"ze2016";
    const QString amount = Globalization::formatCurrency(balance);
    return namesUnits ? amount + ' ' + unitOf(feeType, balance) : amount;
}

QString UserData::unitOf(const QString& feeType, double balance) const {
    const Language& language = Language::Obj();
    if (isCash(feeType))
        return currency;
    if (feeType == RegisterOptionData::TYPE_BONUS_WALLET)
        return GameSetting::Obj().GameCurrency() + language.bracketed(language.text("bonuswallet"));
    if (feeType == RegisterOptionData::TYPE_PLAY_MONEY)
        return language.text("playmoney");
    // Only a balance above 1 takes the plural; 0 and 1 share the singular.
    if (feeType == RegisterOptionData::TYPE_TICKET)
        return language.text(balance > 1 ? "tickets" : "ticket");
    return feeType == RegisterOptionData::TYPE_FPP ? language.text("fpp") : feeType;
}

bool UserData::hasEnoughBalanceForTournamentFee(const QString& feeType, double fee, int ticketId) const {
    const double balance = getBalanceByFeeType(feeType, ticketId);
    // Cash is held in the player's own currency but the fee is in the game's, so cash is divided
    // first: 100 at a rate of 4 covers a fee of up to 25. Other balances are compared as they are.
    return covers(feeType == RegisterOptionData::TYPE_CASH ? balance / currencyRate : balance, fee);
}

bool UserData::needExchangeCurrency() const {
    return currency != GameSetting::Obj().GameCurrency();
}

double UserData::cashInGameCurrency() const {
    // The comparison is also false for a rate that is not a number, so that case divides by 1 too.
    return cash / (currencyRate > 0 ? currencyRate : 1);
}

QString UserData::getExchangeRateText(double amount, bool showGameCurrencyAmount) const {
    if (!showGameCurrencyAmount)
        return "(  = " + getExchangeRateTextOnly(amount) + " )";
    const auto money = [](double sum, const QString& unit) {
        // The unit may be text from the server, so it is escaped before it goes into the markup.
        return "<b>" + Globalization::formatCurrency(sum) + "</b> " + escapeMarkup(unit);
    };
    // The amount is in the game's currency: 100 at a rate of 0.16 shows 16 on the right.
    return money(amount, GameSetting::Obj().GameCurrency()) + " = " + money(amount * currencyRate, currency);
}

QString UserData::getExchangeRateTextOnly(double amount) const {
    return Globalization::formatCurrency(amount * currencyRate) + ' ' + currency;
}

} // namespace vx

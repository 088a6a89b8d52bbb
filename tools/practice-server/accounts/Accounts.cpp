/*
 * Opens and finds the accounts of the server and answers the requests that concern a player's own
 * account. The bots are opened first, in the constructor, and guests and members follow as they
 * arrive. All of them pass through one opening step that gives out the number, avatar and tokens,
 * and their opening money is booked as a deposit. Nicknames are checked against the whole list,
 * bots included.
 */
#include "practice-server/accounts/Accounts.h"

#include "practice-server/core/Wire.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <array>

namespace vx::practice {
namespace {

constexpr int FIRST_ID = 10'001;
constexpr Money OPENING_CASH = 10'000_chips;
constexpr Money OPENING_BONUS = 500_chips;
constexpr Money OPENING_PLAY_MONEY = 100'000_chips;
constexpr Money BOT_BANKROLL = 1'000'000'000_chips;

struct Bot {
    const char* nickName;
    const char* currency;
    const char* countryCode;
    int vipRank;
};

constexpr auto BOTS = std::to_array<Bot>({
    {"MeiLing88", "RMB", "CN", 2}, {"小龙女", "RMB", "CN", 4},    {"Uncle Wu", "RMB", "CN", 5},
    {"好运连连", "RMB", "CN", 1},  {"JadeTiger", "RMB", "CN", 0}, {"Haruto", "JPY", "JP", 1},
    {"さくら", "JPY", "JP", 3},    {"Kenji77", "JPY", "JP", 0},   {"MinJun", "KRW", "KR", 2},
    {"행운의별", "KRW", "KR", 0},  {"SeoYeon", "KRW", "KR", 1},   {"Somchai", "THB", "TH", 3},
    {"มะลิ", "THB", "TH", 0},       {"Niran", "THB", "TH", 1},     {"Thu Hà", "VND", "VN", 2},
    {"Minh Đức", "VND", "VN", 0},  {"LinhLucky", "VND", "VN", 1}, {"Budi", "IDR", "ID", 0},
    {"Dewi Sri", "IDR", "ID", 3},  {"Agus21", "IDR", "ID", 1},    {"Sokha", "USD", "KH", 0},
    {"Bopha", "USD", "KH", 2},     {"Aisyah", "MYR", "MY", 1},    {"Matilda", "AUD", "AU", 0},
});

bool isLegalNickName(const QString& nickName) {
    // Allows 4 to 20 characters, none of them a control, format or unassigned one. The end is
    // matched with \z because $ would also accept a trailing line break. Four spaces would pass
    // the pattern, so the trimmed name is tested as well.
    static const QRegularExpression printable(R"(\A\P{C}{4,20}\z)");
    return printable.match(nickName).hasMatch() && !nickName.trimmed().isEmpty();
}

} // namespace

Accounts::Accounts(Clock& clock) : clock(clock) {
    for (const Bot& bot : BOTS) {
        Account& account = open(Account::Kind::Bot, bot.nickName);
        account.currency = bot.currency;
        account.countryCode = bot.countryCode;
        account.vipRank = bot.vipRank;
        deposit(account, Wallet::Cash, BOT_BANKROLL);
        deposit(account, Wallet::PlayMoney, BOT_BANKROLL);
        // This list and the member table point into the list of accounts, so that container must
        // not move its elements as it grows.
        bots_.push_back(&account);
    }
}

Account& Accounts::newGuest() {
    Account& guest = open(Account::Kind::Guest, "Guest");
    // The number is known only once the account is open, so it is added to the name afterwards, as
    // in Guest10025 for the first account after the 24 bots.
    guest.nickName += QString::number(guest.id);
    deposit(guest, Wallet::PlayMoney, OPENING_PLAY_MONEY);
    return guest;
}

Account& Accounts::member(const QString& loginName) {
    // The case is folded, so "Bob" and "BOB" are one member. A new name gets a null entry here,
    // and the reference lets the line that opens the account fill it in.
    Account*& member = members[loginName.toCaseFolded()];
    if (!member) {
        member = &open(Account::Kind::Member, loginName);
        // Until a nickname is chosen the login name stands in for it, without counting as taken.
        member->needsNickName = true;
        member->vipRank = 1;
        member->tickets = 1;
        deposit(*member, Wallet::Cash, OPENING_CASH);
        deposit(*member, Wallet::Bonus, OPENING_BONUS);
        deposit(*member, Wallet::PlayMoney, OPENING_PLAY_MONEY);
    }
    return *member;
}

Account* Accounts::holderOf(QString Account::* token, const QString& value) {
    // The token argument says which of an account's token fields to compare. Bots are given tokens
    // too, but nobody can be found as one of them.
    const auto found = std::ranges::find(all, value, token);
    return found == all.end() || found->isBot() ? nullptr : &*found;
}

int Accounts::presentCount() const {
    // Bots always count as present.
    return static_cast<int>(std::ranges::count_if(all, &Account::isPresent));
}

Money Accounts::moneyInWallets() const {
    Money sum = 0;
    for (const Account& account : all)
        sum += account.balance(Wallet::Cash) + account.balance(Wallet::Bonus) + account.balance(Wallet::PlayMoney);
    return sum;
}

void Accounts::handle(Account& account, const Request& request) const {
    switch (request.verb()) {
    case Verb::NewUserRegister:
        return chooseNickName(account, request.text(1), request.integer(2));
    case Verb::ChangeAvatar:
    case Verb::ForceChangeAvatar:
        account.avatarIndex = request.integer(1);
        return account.tellPlayerInfo();
    case Verb::RefreshWallet:
        return account.tellPlayerInfo();
    default:
        // There is no points store and there are no rollovers.
        return account.tell(message("errorMessage", "illegalOperation"));
    }
}

Account& Accounts::open(Account::Kind kind, const QString& nickName) {
    // The number follows from how many accounts exist, so the first is 10,001. Removing an account
    // from the list would give a number out twice.
    Account& account = all.emplace_back(FIRST_ID + static_cast<int>(all.size()), kind, nickName);
    account.avatarIndex = account.id % Account::BUILT_IN_AVATARS;
    account.httpToken = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    account.internalToken = QUuid::createUuid().toString(QUuid::WithoutBraces);
    account.accessToken = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return account;
}

void Accounts::deposit(Account& account, Wallet wallet, Money amount) const {
    account.book({wallet, amount, clock.now(), "Cashier", "Deposit"});
}

void Accounts::chooseNickName(Account& account, const QString& nickName, int avatarIndex) const {
    const auto hasTheName = [&](const Account& other) {
        // Accounts that have yet to choose are left out, so a member may take their own login
        // name, or one that another member has only logged in with.
        return !other.needsNickName && other.nickName.compare(nickName, Qt::CaseInsensitive) == 0;
    };
    // A nickname can be chosen once. Guests and bots never need one, so they are turned away here
    // as well.
    if (!account.needsNickName)
        return account.tell(message("errorMessage", "illegalOperation"));
    if (!isLegalNickName(nickName))
        return account.tell(message("illegalNickname"));
    if (std::ranges::any_of(all, hasTheName))
        return account.tell(message("nickNameReplicated"));

    // Nothing changes before all checks have passed, so a refused player can try another name.
    account.nickName = nickName;
    account.needsNickName = false;
    account.avatarIndex = avatarIndex;
    account.tellPlayerInfo();
}

} // namespace vx::practice

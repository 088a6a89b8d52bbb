#pragma once

#include "engine/base/Signal.h"
#include "practice-server/core/Money.h"
#include "practice-server/core/Peer.h"

#include <QDateTime>
#include <QJsonArray>

#include <map>
#include <vector>

namespace vx::practice {

enum class Wallet { Cash, Bonus, PlayMoney };

QString walletCode(Wallet wallet);

/// The six VIP levels, from the lowest.
QJsonArray vipLevels();

/// One line of a wallet's statement.
struct Movement {
    Wallet wallet;
    Money amount;
    QDateTime time;
    QString place;
    QString remark;
    Money balanceAfter = 0;
};

/// A guest, a member or a bot: who they are, what they own, and the connection on which they can be reached.
class Account {
public:
    enum class Kind { Guest, Member, Bot };

    /// The faces that every client has built in, numbered from 0.
    static constexpr int BUILT_IN_AVATARS = 8;
    static constexpr int TICKET_ID = 6;
    static constexpr auto TICKET_NAME = "Golden Ox Cup";

    Account(int id, Kind kind, QString nickName) : id(id), kind(kind), nickName(std::move(nickName)) {}

    bool isBot() const { return kind == Kind::Bot; }
    bool isPresent() const { return isBot() || peer; }

    /// Does nothing for somebody who is not connected.
    void tell(const QJsonObject& envelope) const;
    void tellPlayerInfo() const;

    /// What the others at a table get to know.
    QJsonObject profile() const;

    Money balance(Wallet wallet) const;
    /// Changes a wallet. The caller has made sure that it covers a withdrawal.
    void book(Movement movement);
    const std::vector<Movement>& statement() const { return statement_; }

    const int id;
    const Kind kind;
    QString nickName;
    bool needsNickName = false;
    int avatarIndex = 0;
    int vipRank = 0;
    QString currency = "RMB";
    QString countryCode = "CN";

    int tickets = 0;
    /// The entry option paid, by tournament number.
    std::map<int, int> registrations;

    QString httpToken;
    QString internalToken;
    QString accessToken;

    Peer* peer = nullptr;
    /// The account is about to be taken over by another connection.
    Signal<> displaced;

private:
    std::map<Wallet, Money> balances;
    std::vector<Movement> statement_;
};

} // namespace vx::practice

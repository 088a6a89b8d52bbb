#pragma once

#include "engine/base/Clock.h"
#include "practice-server/accounts/Account.h"
#include "practice-server/core/Request.h"

#include <deque>

namespace vx::practice {

/// Everybody the server has met since it started. An account never moves or goes away.
class Accounts {
public:
    explicit Accounts(Clock& clock);

    Account& newGuest();
    /// The member of that login name, whose account is opened with pretend money on first sight.
    Account& member(const QString& loginName);
    /// The person who was given this token, or null.
    Account* holderOf(QString Account::* token, const QString& value);

    const std::vector<Account*>& bots() const { return bots_; }
    int presentCount() const;
    Money moneyInWallets() const;

    /// Answers a request of the scope `Account`.
    void handle(Account& account, const Request& request) const;

private:
    Account& open(Account::Kind kind, const QString& nickName);
    void deposit(Account& account, Wallet wallet, Money amount) const;
    void chooseNickName(Account& account, const QString& nickName, int avatarIndex) const;

    Clock& clock;
    std::deque<Account> all;
    std::vector<Account*> bots_;
    std::map<QString, Account*> members;
};

} // namespace vx::practice

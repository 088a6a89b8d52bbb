#pragma once

#include "practice-server/accounts/Account.h"
#include "practice-server/rules/Pieces.h"

namespace vx::practice {

/// A taken seat.
struct Seat {
    Seat(Account& account, int position, Wallet wallet) : account(account), position(position), wallet(wallet) {}

    int userId() const { return account.id; }
    /// The player's key in the messages that map users to values.
    QString key() const { return QString::number(account.id); }

    Account& account;
    const int position;
    /// Where the chips came from, and where they go back to.
    const Wallet wallet;

    Money chips = 0;
    bool away = false;
    bool sitsOutAfterHand = false;
    /// The player has left in mid-hand. Nobody sees the seat any more, but it is kept until its stake is settled.
    bool departed = false;
    /// Gives the seat up when a lost connection does not come back.
    Lifetime absence;

    // The running hand.
    bool dealtIn = false;
    bool folded = false;
    Money chipsAtStart = 0;
    Money staked = 0;
    Pieces hand;
};

} // namespace vx::practice

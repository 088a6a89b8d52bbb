#pragma once

#include <QString>

#include <vector>

namespace vx {

class UserData;
struct RegisterOptionData;

/// One way to pay a tournament's entry, as it is put to the player.
struct EntryOffer {
    int optionId = 0;
    /// "CASH ¥ 11.00 (10 + 1 Entry fee)"
    QString text;
    /// What the register button says will be paid: "TICKET", or the price in the player's own currency.
    QString payment;

    bool operator==(const EntryOffer&) const = default;
};

/// The options that the player can afford; the first is the default. At most one takes money from a wallet: it comes
/// last, and bonus money goes before cash.
std::vector<EntryOffer> entryOffers(const std::vector<RegisterOptionData>& options, const UserData& player);

} // namespace vx

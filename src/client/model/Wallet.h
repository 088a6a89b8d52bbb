#pragma once

#include <QString>

namespace vx {

/// Where the money of a buy-in comes from.
enum class Wallet { None, Cash, Bonus, PlayMoney };

/// The server's word for it: "REAL_CASH", "BONUS_WALLET", "PLAY_MONEY" or the empty text.
QString nameOf(Wallet wallet);
Wallet walletNamed(const QString& name);

/// Whether the balance reaches the price, undisturbed by the errors of binary fractions. What is not a number never
/// does.
bool covers(double balance, double price);

} // namespace vx

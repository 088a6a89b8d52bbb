/*
 * Translates between wallets and the server's words for them, and compares a balance with a price.
 */
#include "client/model/Wallet.h"

#include "engine/base/Numbers.h"

#include <cmath>

namespace vx {

QString nameOf(Wallet wallet) {
    switch (wallet) {
    case Wallet::Cash:
        return QStringLiteral("REAL_CASH");
    case Wallet::Bonus:
        return QStringLiteral("BONUS_WALLET");
    case Wallet::PlayMoney:
        return QStringLiteral("PLAY_MONEY");
    case Wallet::None:
        break;
    }
    return "";
}

Wallet walletNamed(const QString& name) {
    // None is left out, as it is the result for any unmatched name, the empty one included.
    for (const Wallet wallet : {Wallet::Cash, Wallet::Bonus, Wallet::PlayMoney}) {
        if (name == nameOf(wallet))
            return wallet;
    }
    return Wallet::None;
}

bool covers(double balance, double price) {
    const double left = balance - price;
    // The NaN test comes first, so an amount that is not a number gives false before any
    // conversion to cents.
    return !std::isnan(left) && Cents::roundedDown(left) >= Cents(0);
}

} // namespace vx

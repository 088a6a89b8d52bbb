/*
 * Turns a tournament's register options into the offers put to the player. Options that
 * allowRegister() refuses are dropped, and the rest are worded by textOf() for the choice and by
 * paymentOf() for the button. Priced wallet options are held back until the loop ends, and the
 * others keep their input order.
 */
#include "screens/tournament/EntryOffers.h"

#include "client/config/Language.h"
#include "client/model/Registration.h"
#include "client/model/UserData.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

using Option = RegisterOptionData;

QString capitals(const QString& key) {
    return Language::Obj().text(key, LetterCase::Upper);
}

QString textOf(const Option& option) {
    if (option.totalFee == 0)
        return Language::Obj().text("freeroll");

    QString text = option.totalFeeStr;
    if (option.feeType == Option::TYPE_BONUS_WALLET)
        text.prepend(capitals("bonuschip") + ' ');
    else if (option.feeType == Option::TYPE_CASH)
        text.prepend(capitals("cash") + ' ');
    // The split into register and admin fee is shown only for a positive admin fee on an option
    // that needs no ticket; otherwise the total stands alone.
    if (option.needTicket() || !(option.adminFee > 0))
        return text;
    return fillPlaceholders(
        Language::Obj().text("feewithadmin"),
        {{"total", text}, {"fee", numberText(option.registerFee)}, {"admin", numberText(option.adminFee)}});
}

// Only cash is converted to an amount; the other listed kinds are named by a word, and an unlisted
// kind gives an empty string.
QString paymentOf(const Option& option, const UserData& player) {
    if (option.feeType == Option::TYPE_CASH)
        return player.getExchangeRateTextOnly(option.totalFee);

    const std::pair<QLatin1String, const char*> kinds[]{
        {Option::TYPE_BONUS_WALLET, "bonuschip"}, {Option::TYPE_FPP, "fpp"},
        {Option::TYPE_PLAY_MONEY, "playcash"},    {Option::TYPE_TICKET, "ticket"},
        {Option::TYPE_TOURNAMENT, "tournament"},
    };
    for (const auto& [feeType, key] : kinds) {
        if (option.feeType == feeType)
            return capitals(key);
    }
    return {};
}

} // namespace

std::vector<EntryOffer> entryOffers(const std::vector<RegisterOptionData>& options, const UserData& player) {
    std::vector<EntryOffer> offers;
    const auto offer = [&](const Option& option) {
        offers.push_back({option.optionId, textOf(option), paymentOf(option, player)});
    };

    // These point into the caller's vector, and a later option of the same kind replaces an
    // earlier one. Cash, ticket and bonus options, all priced and allowed, come out as ticket,
    // then bonus.
    const Option* bonus = nullptr;
    const Option* cash = nullptr;
    for (const Option& option : options) {
        if (!option.allowRegister(&player))
            continue;
        // A free option is offered in its place, even when its fee type is a wallet.
        const bool isPriced = option.totalFee != 0;
        if (isPriced && option.feeType == Option::TYPE_BONUS_WALLET)
            bonus = &option;
        else if (isPriced && option.feeType == Option::TYPE_CASH)
            cash = &option;
        else
            offer(option);
    }
    if (const Option* wallet = bonus ? bonus : cash)
        offer(*wallet);
    return offers;
}

} // namespace vx

/*
 * Turns the server's JSON about tournament entry into records and into the fee texts shown for
 * them. RegisterOptionData works out what one way of paying costs; FeeSummary::of() gathers such
 * options by fee kind, and text() joins the result into one line. RegisteredTourInfosData keeps
 * the player's registrations as a plain list, searched by the tournament id taken from an actor
 * id.
 */
#include "client/model/Registration.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "engine/base/Debug.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

// A ticket fee is a count, so it goes through the counted language text and not the currency
// format. Cash and bonus wallet amounts follow the currency symbol; other kinds come after the
// amount, as the raw type unless it is play money.
QString feeText(double fee, const QString& feeType) {
    if (feeType == RegisterOptionData::TYPE_TICKET)
        return Language::Obj().counted("ticketcount", fee);
    const QString amount = Globalization::formatCurrency(fee);
    if (feeType == RegisterOptionData::TYPE_CASH || feeType == RegisterOptionData::TYPE_BONUS_WALLET)
        return GameSetting::Obj().GameCurrencySymbol() + amount;
    return amount + ' ' +
           (feeType == RegisterOptionData::TYPE_PLAY_MONEY ? Language::Obj().text("playmoney") : feeType);
}

QString withDecimals(double amount, int decimals) {
    return QString::number(amount, 'f', decimals);
}

} // namespace

bool RegisterOptionData::loadFrom(const Json& data) {
    constexpr const char* OWNER = "RegisterOptionData (for Tournament)";
    optionId = data.required("optionId", OWNER).integer();
    registerFee = data.required("registerFee", OWNER).number();
    feeType = data.required("feeType", OWNER).text();
    adminFee = data["adminFee"].number(0);
    ticketId = data["ticketId"].integer(-1);
    // Needs the type and both fees read first. Cash of 10 with an admin fee of 1 totals 11, while
    // 2 tickets stay 2, because money cannot be added to a ticket count.
    totalFee = needTicket() ? registerFee : registerFee + adminFee;
    totalFeeStr = feeText(totalFee, feeType);
    return true;
}

bool RegisterOptionData::allowRegister(const UserData* user) const {
    return user && user->hasEnoughBalanceForTournamentFee(feeType, totalFee, ticketId);
}

// Cash, play money, FPP and tickets have one slot each, so a later option of the same kind
// replaces the earlier. Other kinds, bonus wallet among them, are collected in list order; an
// empty type is dropped.
FeeSummary FeeSummary::of(const std::vector<RegisterOptionData>& options) {
    FeeSummary summary;
    for (const RegisterOptionData& option : options) {
        const double amount = option.registerFee + option.adminFee;
        if (option.needTicket())
            summary.tickets = option.ticketId;
        else if (option.feeType == RegisterOptionData::TYPE_CASH)
            summary.cash = amount;
        else if (option.feeType == RegisterOptionData::TYPE_PLAY_MONEY)
            summary.playMoney = amount;
        else if (option.feeType == RegisterOptionData::TYPE_FPP)
            summary.fpp = amount;
        else if (!option.feeType.isEmpty())
            summary.otherFees.push_back({amount, option.feeType});
    }
    return summary;
}

QString FeeSummary::text(Symbol symbol) const {
    const Language& language = Language::Obj();
    QStringList parts;
    // An empty optional compares as less than 0, so one test skips both a missing and a zero fee,
    // and below also a ticket id of -1.
    if (cash > 0)
        parts << (symbol == Symbol::Shown ? GameSetting::Obj().GameCurrencySymbol() : QString()) +
                     withDecimals(*cash, 2);
    if (tickets > 0)
        parts << fillPlaceholder(language.text("ticketid"), "id", numberText(*tickets));
    if (fpp > 0)
        parts << withDecimals(*fpp, 2) + ' ' + language.text("fpp");
    if (playMoney > 0)
        parts << withDecimals(*playMoney, 2) + ' ' + language.text("playmoney");
    for (const OtherFee& fee : otherFees) {
        if (fee.totalFee > 0)
            parts << withDecimals(fee.totalFee, 0) + ' ' + fee.feeType;
    }
    return parts.isEmpty() ? language.text("freeroll") : parts.join(" / ");
}

bool RegisteredPlayerData::loadFrom(const Json& data) {
    userId = data["u"].integer(-1);
    nickName = data["n"].text();
    finalStanding = data["f"].integer(-1);
    chips = data["c"].number(0);
    // A reload without an award must not keep the former one.
    award.reset();
    if (const Json won = data["a"]; won.exists())
        award.emplace().loadFrom(won);

    // The fields above are filled even when this is false, so the result has to be checked.
    const bool loaded = data["u"].exists();
    if (!loaded && Debug::DEBUG())
        Debug::log("Fail to load RegisteredPlayerData: " + QString::fromUtf8(data.serialized()));
    return loaded;
}

bool RegisteredTourOption::loadFrom(const Json& data) {
    tourId = data["tourId"].integer();
    optionId = data["optionId"].integer();
    return true;
}

bool RegisteredTourInfosData::loadFrom(const Json& data) {
    loadEach(items, data["registeredTourInfos"]);
    return true;
}

int RegisteredTourInfosData::SearchTourActorId(const QString& tourActorId) const {
    const auto item = std::ranges::find(items, TournamentData::getTourId(tourActorId), &RegisteredTourOption::tourId);
    return item == items.end() ? -1 : int(item - items.begin());
}

void RegisteredTourInfosData::AddTourActorId(const QString& tourActorId) {
    // Keeps one entry for a tournament, and with it an option id that the server already gave.
    if (!contains(tourActorId))
        items.emplace_back().tourId = TournamentData::getTourId(tourActorId);
}

void RegisteredTourInfosData::RemoveTourActorId(const QString& tourActorId) {
    if (const int index = SearchTourActorId(tourActorId); index >= 0)
        items.erase(items.begin() + index);
}

int RegisteredTourInfosData::getRegisterOptionId(const QString& tourActorId) const {
    const int index = SearchTourActorId(tourActorId);
    return index >= 0 ? items[index].optionId : -1;
}

} // namespace vx

/*
 * Keeps a tournament's record up to date and answers questions about its fees, prizes and start. A
 * full load takes a JSON message, in which certain absent or zero parts leave the earlier values
 * standing, while loadFromMiniData takes just a state and a player count. The register options
 * feed a FeeSummary that is built anew for each call; the display texts, the comparison and the
 * registration check all draw on it. The prize tiers are filtered by totalRegisterCount, and the
 * start message depends on the room category and the state.
 */
#include "client/model/TournamentData.h"

#include "client/config/Language.h"
#include "client/model/Rooms.h"
#include "client/model/UserData.h"
#include "engine/base/DateUtils.h"

namespace vx {

namespace {

/// The server sends 0 for an amount that it has nothing new to say about.
void updateUnlessZero(double& field, const Json& value) {
    if (value.truthy())
        field = value.number();
}

QDateTime scheduledTime(const Json& time) {
    return time.isArray() ? instantOf(time) : QDateTime();
}

} // namespace

int TournamentData::getStateOrder(const QString& state) {
    // The index in this array is the result, so moving an entry changes the order. "Running" is
    // lowered to "running" and gives 2; "registered" is not listed and gives -1.
    static constexpr std::array ORDER{LS_STATE_ANNOUNCE,   LS_STATE_REGISTERING, LS_STATE_RUNNING,  LS_STATE_FINISHED,
                                      LS_STATE_SUSPENDING, LS_STATE_SUSPENDED,   LS_STATE_STARTING, LS_STATE_CANCELLED};
    const auto place = std::find(ORDER.begin(), ORDER.end(), state.toLower());
    return place == ORDER.end() ? -1 : int(place - ORDER.begin());
}

int TournamentData::getTourId(const QString& actorId) {
    // Fewer than two separators give -1 at once, before the creator's id is taken out and parsed
    // as a number.
    return actorId.count(CONCAT) < 2 ? -1 : toInt32(parseNumber(getCreatorId(actorId)));
}

TournamentData::TournamentData(const QString& actorId)
    : TableCreatorData(actorId, TOURNAMENT), bettingConfigs(getGameCode(actorId)) {}

bool TournamentData::loadFrom(const Json& data) {
    roomCategoryId = data.required("roomCategoryId", "TableListOut (for Tournament)").text();
    startTime = scheduledTime(data["startTime"]);
    registerTime = scheduledTime(data["registerTime"]);
    maxPlayer = data["maxPlayer"].integer();
    // The present value is passed as the fallback.
    minPlayer = data["minPlayer"].orElse({}).integer(minPlayer);
    state = data["state"].text();
    totalRegisterCount = data["totalRegisterCount"].integer();
    tableInfo.loadFromTable(data);
    loadOptions(data["registerOptionsData"]);
    loadEach(rewards, data["rewards"]);
    // Loading clears the old levels first, so a message without this part must skip the call to
    // keep them. The two VIP bounds below are likewise left alone when absent.
    if (const Json levels = data["bettingConfigs"]; levels.exists())
        bettingConfigs.loadFrom(levels);
    if (const Json level = data["vipLevelUpbound"]; level.exists())
        vipLevelUpbound.loadFrom(level);
    if (const Json level = data["vipLevelDownbound"]; level.exists())
        vipLevelDownbound.loadFrom(level);
    updateUnlessZero(startingChips, data["startingChips"]);
    loadPrizes(data);
    return true;
}

void TournamentData::loadOptions(const Json& options) {
    loadEach(registerOptionsData, options);
    std::ranges::sort(registerOptionsData, {}, &RegisterOptionData::feeType);
}

void TournamentData::loadPrizes(const Json& data) {
    updateUnlessZero(totalPodAmount, data["totalPodAmount"]);
    updateUnlessZero(minimumPod, data["minimumPod"]);
    if (data["awardInfo"].exists()) {
        // Replaces the earlier award info with a fresh record, which reads the whole message and
        // not just the awardInfo part. A message without that part keeps the earlier record.
        currentAwardInfo.emplace().loadFrom(data);
        currentAwardInfo->actorId = actorId;
    }
}

bool TournamentData::loadFromMiniData(const MiniLobbyTableData& item) {
    // The player count is taken over only together with a state; an item with an empty state
    // changes neither.
    if (!item.state.isEmpty()) {
        state = item.state;
        totalRegisterCount = item.noPlayers;
    }
    return true;
}

QString TournamentData::TourRegisterOptionsDisplayStr() const {
    return TourRegisterOptionsObject().text(FeeSummary::Symbol::Shown);
}

QString TournamentData::TourRegisterOptionsDisplayWithoutUnit() const {
    return TourRegisterOptionsObject().text(FeeSummary::Symbol::Hidden);
}

int TournamentData::compareTo(const TournamentData& other) const {
    const std::optional<double> ours = TourRegisterOptionsObject().cash;
    const std::optional<double> theirs = other.TourRegisterOptionsObject().cash;
    // An empty optional compares less than any value, so a tournament without a cash fee comes
    // before one with a fee of 0, and two without a cash fee are equal.
    return ours < theirs ? -1 : ours > theirs ? 1 : 0;
}

bool TournamentData::allowRegister(const UserData* user, const QString& feeType) const {
    if (!user)
        return false;
    const FeeSummary fees = TourRegisterOptionsObject();
    // The summary's ticket value is passed as the ticket id and the fee is 1, so one held ticket
    // with that id is enough. Without a ticket option the optional is empty and the answer is
    // false.
    if (feeType == RegisterOptionData::TYPE_TICKET)
        return fees.tickets && user->hasEnoughBalanceForTournamentFee(feeType, 1, *fees.tickets);
    if (feeType == RegisterOptionData::TYPE_CASH)
        return fees.cash && user->hasEnoughBalanceForTournamentFee(feeType, *fees.cash);
    return false;
}

const RegisterOptionData* TournamentData::getRegisterOptionById(int optionId) const {
    const auto option = std::ranges::find(registerOptionsData, optionId, &RegisterOptionData::optionId);
    return option == registerOptionsData.end() ? nullptr : &*option;
}

std::vector<TournamentRewardData> TournamentData::AwardListByPlayerCount() const {
    std::vector<TournamentRewardData> tiers;
    QSet<QString> ranges;
    for (const TournamentRewardData& tier : rewards) {
        // A negative count lets each tier apply. Otherwise both ends belong to the range: for 10
        // to 20, the counts 10 and 20 match and 21 does not.
        const bool applies = totalRegisterCount < 0 || (totalRegisterCount >= tier.playersCountRangeMin &&
                                                        totalRegisterCount <= tier.playersCountRangeMax);
        // The first tier with awards wins its range, and later ones with the same range text are
        // dropped. A tier without awards is passed over before its range is noted, so it does not
        // block a later one.
        if (applies && !tier.awardConfigs.empty() && !ranges.contains(tier.playersCountRange)) {
            ranges.insert(tier.playersCountRange);
            tiers.push_back(tier);
        }
    }
    return tiers;
}

QString TournamentData::getStartMsg(bool forWeb) const {
    const Language& language = Language::Obj();
    // This room category gets a fixed text, and neither of the two times is looked at.
    if (roomCategoryId == RoomIds::Obj().sitAndGo) {
        const QString text = language.text("startwhenfull");
        return (forWeb ? "<b>" + text + "</b>" : text) + "\n\n";
    }
    // The markup form puts the time on a line of its own, the plain form right behind the label.
    const auto line = [&](const char* key, const QDateTime& time) {
        const QString label = language.label(key);
        return (forWeb ? "<b>" + label + "</b>\n" : label) + DateUtils::formatDateHourMinute(time);
    };
    const QString start = line("tournamentwillstart", startTime);
    // Before registration opens, the message names both times, registration first.
    return isInState(LS_STATE_ANNOUNCE) ? line("registrationwillstart", registerTime) + '\n' + start : start;
}

} // namespace vx

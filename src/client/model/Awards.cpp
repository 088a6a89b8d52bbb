/*
 * Reads tickets, prizes and prize schedules from the server's JSON and words them for the player.
 * The schedule records fill lists of AwardConfigData, whose rows build their texts while loading,
 * so those texts keep the language of that moment until the next load. PlayerAwardData words its
 * prize at each request instead. A part that does not apply goes into the joined text as a null
 * string.
 */
#include "client/model/Awards.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/ReferenceData.h"
#include "client/model/Registration.h"
#include "engine/base/Guard.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

// Cash takes the currency from the game settings and play money a word from the language table;
// any other type serves as its own unit.
QString unitOf(const QString& moneyType) {
    if (moneyType == RegisterOptionData::TYPE_CASH)
        return GameSetting::Obj().GameCurrency();
    return moneyType == RegisterOptionData::TYPE_PLAY_MONEY ? Language::Obj().text("playmoney") : moneyType;
}

/// Reads the text of `{"<key>": {"range": "4-10"}}`.
QString requiredRange(const Json& data, const char* key, const char* owner) {
    const Json range = data[key]["range"];
    // Tested before the text is read, so that a missing range raises an error naming the message
    // and the key.
    if (!range.exists())
        throw Error(QString("message %1 must have %2.range").arg(owner, key));
    return range.text();
}

} // namespace

QString ticketsText(int amount) {
    // The -1 that stands for a missing amount gives no text either.
    return amount > 0 ? Language::Obj().counted("ticketcount", amount) : QString();
}

bool TicketData::loadFrom(const Json& data) {
    id = data["id"].integer();
    ticketName = translatedName(data["ticketName"]);
    expireTime = instantOf(data["expireTime"]);
    // A ticket entry without an amount counts as one ticket.
    amt = data["amt"].integer(1);
    return false;
}

bool PlayerAwardData::loadFrom(const Json& data) {
    ticketId = data["ticketId"].integer(-1);
    ticketAmount = data["ticketAmount"].integer(-1);
    reward = data["reward"].number(0);
    moneyType = data["moneyType"].text();
    return true;
}

QString PlayerAwardData::getRewardStr() const {
    // A zero reward drops the unit too, so a prize of tickets alone does not begin with "0 RMB".
    return reward == 0 ? QString() : numberText(reward) + ' ' + unitOf(moneyType);
}

QString PlayerAwardData::toString() const {
    return Language::Obj().list({getRewardStr(), ticketsText(ticketAmount)});
}

QString PlayerAwardData::toStringWithoutUnit() const {
    return Language::Obj().list({reward == 0 ? QString() : numberText(reward), ticketsText(ticketAmount)});
}

bool AwardData::loadFrom(const Json& data) {
    if (const Json value = data["moneyType"]; !value.isAbsent())
        moneyType = value.text();
    if (const Json value = data["reward"]; !value.isAbsent())
        reward = value.number();
    if (const Json value = data["ticketId"]; !value.isAbsent())
        ticketId = value.integer();
    if (const Json value = data["ticketAmount"]; !value.isAbsent())
        ticketAmount = value.integer();
    return true;
}

bool AwardConfigData::loadFrom(const Json& data) {
    const QString range = requiredRange(data, "place", "AwardConfig");
    const QStringList places = range.split('-');
    // "4-10" stays as it is, "1-1" becomes "1", and "5" has a single part and stays "5". split()
    // yields at least one part, so places[0] exists.
    playerRankRange = places.size() < 2 || places[0] == places[1] ? places[0] : range;
    reward = data["reward"].text("0");
    ticketId = data["ticketId"].integer(-1);
    ticketAmount = data["ticketAmount"].integer(-1);

    // Set first, so that a reload without a ticket does not keep the text of the earlier one.
    ticketReward = "0";
    // An id of 0 is a real ticket here; only a negative one means none.
    if (ticketId >= 0 && ticketAmount >= 0) {
        const Language& language = Language::Obj();
        ticketReward = language.withId(language.counted("ticketcount", ticketAmount), numberText(ticketId));
    }
    // Stricter than the test above: an amount of 0 still gets a `ticketReward`, but is left out of
    // the full text.
    fullRewardText = Language::Obj().list(
        {parseNumber(reward) > 0 ? reward : QString(), ticketAmount > 0 ? ticketReward : QString()});
    return false;
}

bool TournamentRewardData::loadFrom(const Json& data) {
    const QString range = requiredRange(data, "range", "rewards");
    // Everything needed is looked up before the first field is written, so an error up to this
    // point leaves the record as it was.
    const Json winners = data.required("totalWinner", "rewards");
    const Json rows = data.required("awardConfigs", "rewards");

    const QStringList bounds = range.split('-');
    playersCountRange = range;
    playersCountRangeMin = toInt32(parseNumber(bounds[0]));
    // "4-10" gives 4 and 10. A lone "6" has no second part and falls back to the first, giving 6
    // and 6.
    playersCountRangeMax = toInt32(parseNumber(bounds.value(1, bounds[0])));
    totalWinner = winners.integer();
    loadEach(awardConfigs, rows);
    return true;
}

bool CurrentAwardInfoData::loadFrom(const Json& data) {
    actorId = data["actorId"].text();
    totalRegisterCount = data["totalRegisterCount"].integer();
    minimumPod = data["minimumPod"].text();
    totalPodAmount = data["totalPodAmount"].text();
    awardInfo.clear();
    for (const Json& row : data["awardInfo"].items())
        awardInfo.emplace_back().loadFrom(row);
    return true;
}

QString CurrentAwardInfoData::getFullAwardText(int index) const {
    // std::ssize is signed, which keeps the comparison with an int free of sign conversion. The
    // index is a place in the list, not a player's rank.
    return index >= 0 && index < std::ssize(awardInfo) ? awardInfo[index].fullRewardText : QString();
}

} // namespace vx

/*
 * Reads tournament messages into ids, player lists, outcomes and texts ready to show. Most loads
 * fill only their own object, but the lobby update writes into the registry's tournament that its
 * id names. Most of them report success whatever the content; the lobby update and the award pass
 * on the result of a nested load, and the ticket's list reports false when the server sent an
 * error code.
 */
#include "client/protocol/TournamentMessages.h"

#include "client/config/Language.h"

namespace vx {

namespace {

// Keeps the server's order and drops entries that fail to load, so the result can be shorter than
// the list in the message.
std::vector<RegisteredPlayerData> registeredPlayersOf(const Json& content) {
    std::vector<RegisteredPlayerData> players;
    for (const Json& entry : content["registeredPlayerList"].items()) {
        if (RegisteredPlayerData player; player.loadFrom(entry))
            players.push_back(std::move(player));
    }
    return players;
}

// The match is exact: a reason in other words ends up as an ordinary `RegisterFailed`.
bool isLackOfBalance(const QString& reason) {
    return reason == u"notEnoughRegisterTicket" || reason == u"notEnoughRegisterCash" ||
           reason == u"notEnoughRegisterCurrency";
}

// Type and status decide together: "unregister" with "success" gives `Unregistered`, and
// "register" with "fail" and "notEnoughRegisterCash" gives `NotEnoughBalance`. The reason is
// looked at only for a failed registration.
TournamentRegisterStatusData::Outcome outcomeOf(const Json& content) {
    using enum TournamentRegisterStatusData::Outcome;
    const QString type = content["type"].text();
    const QString status = content["status"].text();
    const bool succeeded = status == u"success";
    // Checked before the type, so that from here on not having succeeded means "fail" and nothing
    // else.
    if (!succeeded && status != u"fail")
        return Unknown;
    if (type == u"unregister")
        return succeeded ? Unregistered : UnregisterFailed;
    if (type != u"register")
        return Unknown;
    if (succeeded)
        return Registered;
    return isLackOfBalance(content["failReason"].text()) ? NotEnoughBalance : RegisterFailed;
}

} // namespace

bool TournamentNoticeData::loadFrom(const Json& content) {
    tourNoticeCountDownSec = content["tourNoticeCountDownSec"].integer();
    // In the player's language, as the tournament list names it.
    tourName = translatedName(content["tourName"]);
    tourId = content["tourId"].integer();
    return true;
}

bool TournamentLobbyUpdateData::loadFrom(const Json& content) {
    // The pointer is set before the load, so it names the tournament even when the load then
    // returns false. The tournament belongs to the registry, not to this message.
    tourData = &BaseTableData::requireItem<TournamentData>(content["actorId"].text());
    return tourData->loadFrom(content);
}

bool TournamentPendingListData::loadFrom(const Json& content) {
    tournamentActorId = content["tournamentActorId"].text();
    pendingRegisterIdSet = integersOf(content["pendingRegisterIdSet"]);
    pendingUnregisterIdSet = integersOf(content["pendingUnregisterIdSet"]);
    return true;
}

bool TournamentRegisterListData::loadFrom(const Json& content) {
    tournamentActorId = content.required("tournamentActorId", "TournamentRegisterList").text();
    registeredPlayerList = registeredPlayersOf(content);
    return true;
}

bool TournamentTableUpdateData::loadFrom(const Json& content) {
    tournamentActorId = content.required("tournamentActorId", "TournamentTableUpdate").text();
    tourTableActorId = content.required("tourTableActorId", "TournamentTableUpdate").text();
    registeredPlayerList = registeredPlayersOf(content);
    return true;
}

bool TournamentRegisterStatusData::loadFrom(const Json& content) {
    tournamentActorId = content["tournamentActorId"].text();
    userId = content["userId"].integer();
    outcome = outcomeOf(content);
    return true;
}

bool TournamentIdMessageData::loadFrom(const Json& content) {
    tourActorId = content.text();
    return true;
}

bool TournamentCancelledData::loadFrom(const Json& content) {
    tourActorId = content[0].text();
    tourName = content[1].text();
    return true;
}

bool TournamentFinishData::loadFrom(const Json& content) {
    // The first element is a list of its own: `[[3, "a"], "b"]` gives place 3, table "a" and
    // tournament "b".
    place = asList(content[0])[0].integer();
    tourTableActorId = content[0][1].text();
    tourActorId = content[1].text();
    return true;
}

bool TournamentAwardData::loadFrom(const Json& content) {
    tourActorId = content["tourActorId"].text();
    finalRank = content["finalRank"].integer();
    rewardToBonusWallet = content["rewardToBonusWallet"].truthy();
    // The award decides the result, so false can come back although the fields above are already
    // filled.
    return award.loadFrom(content["award"]);
}

bool BlindUpdateData::loadFrom(const Json& content) {
    blindInfo.loadFrom(asObject(content[0]));
    tourActorId = content[1].text();
    return true;
}

bool TournamentInfoForTicketRecord::loadFrom(const Json& data) {
    actorId = data["actorId"].text();
    displayName = translatedName(data["displayName"]);
    const Json start = data["startTime"];
    // Without a start time, the tournament begins when it is full, and a text saying so takes the
    // time's place.
    startTime = start.isAbsent() ? Language::Obj().text("startwhenfull") : shownTime(start, "-");
    maxPlayer = data["maxPlayer"].integer();
    totalRegisterCount = data["totalRegisterCount"].integer();
    // Built from the two counts just read, so it has to come after both.
    currentPlayer = numberText(totalRegisterCount) + '/' + numberText(maxPlayer);
    return true;
}

bool TournamentInfoForTicketData::loadFrom(const Json& content) {
    // Set before the early return below, so that a refusal still counts as content.
    hasContent = content.exists();
    errorCode = content["errorCode"].integer(-1);
    // The presence of a code is tested, not its value, so even a code of -1 is a refusal.
    // `ticketId` and `resultList` then keep what they held.
    if (content["errorCode"].exists())
        return false;
    ticketId = content["ticketId"].integer();
    loadEach(resultList, content["items"]);
    return true;
}

} // namespace vx

/*
 * Builds each request as a JSON array, with its name first and its arguments after it by position,
 * and hands it to the sink found in the Runtime. All requests leave through send, those with an
 * amount by way of sendIfFinite. Nothing is stored or queued here, and no function waits for an
 * answer.
 */
#include "client/protocol/Requests.h"

#include "engine/base/Runtime.h"

#include <cmath>

namespace vx::requests {

namespace {

// The sink is looked up anew for each request, so no pointer to it is kept between calls. Without
// a sink the request is dropped silently.
void send(const QJsonArray& request) {
    if (IRequestSink* sink = Runtime::find<IRequestSink>())
        sink->sendJson(request);
}

// The request is already built when the amount is checked, and is discarded for NaN or an
// infinity. Zero and negative amounts are finite and go out. True means that the amount passed,
// not that a sink took the request.
bool sendIfFinite(double amount, const QJsonArray& request) {
    if (!std::isfinite(amount))
        return false;
    send(request);
    return true;
}

// Codes 4, 9 and 12 give the text 4,9,12; no codes give an empty text.
QString joinCodes(std::span<const int> codes) {
    QStringList texts;
    for (const int code : codes)
        texts.append(numberText(code));
    return texts.join(',');
}

} // namespace

// Even a request without arguments goes out as an array, so the name is at index 0 in all of them.
void ping() {
    send({"ping"});
}

// The last two elements are the same for every caller. They take up places in the array, so an
// argument put before them would shift them.
void authenticationIn(const QString& internalToken, const QString& language, const QString& playerType) {
    send({"authenticationIn", internalToken, language, playerType, -1, ""});
}

void clientIdentification(const QString& ipAddress, const QString& countryCode) {
    send({"clientIdentification", ipAddress, countryCode});
}

void trialUser(const QString& operatorCode, const QString& language) {
    send({"trialUser", operatorCode, language});
}

void joinP2PGame(const QString& gameCode) {
    send({"joinP2PGame", gameCode});
}

void joinRoomCategory(const QString& roomId) {
    send({"joinRoomCategory", roomId});
}

void joinTableConfig(const QString& tableConfigActorId) {
    send({"joinTableConfig", tableConfigActorId});
}

void requestRefreshNormalTable(const QString& tableActorId) {
    send({"requestRefreshNormalTable", tableActorId});
}

void newUserRegister(const QString& nickName, int avatarIndex) {
    send({"newUserRegister", nickName, avatarIndex});
}

void changeAvatar(int avatarIndex) {
    send({"changeAvatar", avatarIndex});
}

// Differs from changeAvatar only in the name that is sent; neither checks the index.
void forceChangeAvatar(int avatarIndex) {
    send({"forceChangeAvatar", avatarIndex});
}

void refreshWallet() {
    send({"refreshWallet"});
}

void observeTournament(const QString& tourActorId) {
    send({"observeTournament", tourActorId});
}

void quitObserveTournament(const QString& tourActorId) {
    send({"quitObserveTournament", tourActorId});
}

void requestCurrentAwardInfo(const QString& tourActorId) {
    send({"requestCurrentAwardInfo", tourActorId});
}

void requestTournamentRegisterList(const QString& tourActorId) {
    send({"requestTournamentRegisterList", tourActorId});
}

void tournamentRegist(const QString& tourActorId, int optionId) {
    send({"tournamentRegist", tourActorId, optionId});
}

void tournamentUnregist(const QString& tourActorId) {
    send({"tournamentUnregist", tourActorId});
}

void observeTable(const QString& tableActorId) {
    send({"observeTable", tableActorId});
}

// The amount goes as text, the seat as a number. On false nothing was sent, so a caller should not
// go on as if the player were joining.
bool joinRegularTable(const QString& tableActorId, double amount, int seat, Wallet wallet) {
    return sendIfFinite(amount, {"joinRegularTable", tableActorId, numberText(amount), seat, nameOf(wallet)});
}

// Names no wallet, unlike joinRegularTable.
bool regularTableRebuyin(const QString& tableActorId, double amount) {
    return sendIfFinite(amount, {"regularTableRebuyin", tableActorId, numberText(amount)});
}

void requestBuyinRange(const QString& tableActorId) {
    send({"requestBuyinRange", tableActorId});
}

void quitTableConfig(const QString& tableActorId) {
    send({"quitTableConfig", tableActorId});
}

void quitObserveTable(const QString& tableActorId) {
    send({"quitObserveTable", tableActorId});
}

void awayMessage(const QString& tableActorId) {
    send({"awayMessage", tableActorId});
}

void backMessage(const QString& tableActorId) {
    send({"backMessage", tableActorId});
}

void tableChatIn(const QString& tableActorId, const QString& text) {
    send({"tableChatIn", tableActorId, text});
}

bool betIn(const QString& tableActorId, double amount) {
    return sendIfFinite(amount, {"betIn", tableActorId, numberText(amount)});
}

void foldIn(const QString& tableActorId) {
    send({"foldIn", tableActorId});
}

void discardIn(const QString& tableActorId, int tileCode) {
    send({"discardIn", tableActorId, tileCode});
}

void muckCard(const QString& tableActorId) {
    send({"muckCard", tableActorId});
}

void unmuckCard(const QString& tableActorId) {
    send({"unmuckCard", tableActorId});
}

// Any choice but Dealer is sent as reject, which is also what PlayerSnatchDealerData falls back to
// when it reads a choice.
void snatchDealerIn(const QString& tableActorId, SnatchChoice choice) {
    send({"snatchDealerIn", tableActorId, choice == SnatchChoice::Dealer ? "dealer" : "reject"});
}

void multiBetIn(const QString& tableActorId, int multiplier) {
    send({"multiBetIn", tableActorId, multiplier});
}

// Each group becomes one text, so the array has four elements however the cards are split: 4, 9,
// 12 and 20, 31 go as 4,9,12 and 20,31. Both spans have the same type, so the compiler does not
// notice swapped groups.
void chooseCardIn(const QString& tableActorId, std::span<const int> chosenCards, std::span<const int> otherCards) {
    send({"chooseCardIn", tableActorId, joinCodes(chosenCards), joinCodes(otherCards)});
}

void suggestCardIn(const QString& tableActorId) {
    send({"suggestCardIn", tableActorId});
}

void requestBuyFppStoreItem(int itemId) {
    send({"requestBuyFppStoreItem", itemId});
}

void requestTournamentInfoForTicket(int ticketId) {
    send({"requestTournamentInfoForTicket", ticketId});
}

void requestClaimBonusWalletRollover(int rolloverId) {
    send({"requestClaimBonusWalletRollover", rolloverId});
}

// The page size comes before the page: the second page at 20 records each is sent as 20, 2. Both
// are ints, so swapped arguments would compile.
void requestRefreshBonusWalletRollover(int recordsPerPage, int page) {
    send({"requestRefreshBonusWalletRollover", recordsPerPage, page});
}

void requestSupportBonusWalletRollover() {
    send({"requestSupportBonusWalletRollover"});
}

} // namespace vx::requests

/*
 * Answers the lobby's questions about a table, such as its frame, its currency and whether the
 * player can afford it, and sends the lobby's requests. It also gathers what separate messages
 * tell about a finished tournament: `setTourFinishPlayerData` fills an entry for each tournament,
 * and `alertTournamentFinishMsg` then announces it, so the second does nothing without the first.
 * Refreshes of the wallet are limited in time unless forced.
 */
#include "client/protocol/LobbyScreenData.h"

#include "client/config/GameSetting.h"
#include "client/protocol/Requests.h"
#include "engine/base/Debug.h"

#include <cmath>

namespace vx {

namespace {

/// In the game's currency.
double balanceFor(const UserData& user, const BaseTableData& table, Wallet wallet) {
    // A free table is paid with play money whichever wallet was chosen, so this test comes first.
    if (LobbyScreenData::isRoomFree(table))
        return user.playMoney;
    const double cash = user.cashInGameCurrency();
    if (wallet == Wallet::Cash)
        return cash;
    // With no wallet chosen the larger one counts, not the sum: cash 30 and bonus 50 give 50.
    // `fmax` also ignores a value that is not a number if the other is one.
    return wallet == Wallet::Bonus ? user.bonusWallet : std::fmax(cash, user.bonusWallet);
}

} // namespace

QString TourFinishPlayerData::text() const {
    // The blank line appears only between two messages; one alone is shown without it.
    return finishMsg.isEmpty() || rewardMsg.isEmpty() ? finishMsg + rewardMsg : finishMsg + "\n\n" + rewardMsg;
}

int LobbyScreenData::getFrameStyle(const QString& actorId) {
    const QString gameCode = BaseTableData::getGameCode(actorId);
    if (gameCode == BaseTableData::GAMECODE_NIUNIU)
        return FRAME_NIUNIU;
    // An id with any other game code gets the Tamberlo frame.
    return gameCode == BaseTableData::GAMECODE_VTRX ? FRAME_VTRX : FRAME_TAMBERLO;
}

bool LobbyScreenData::isRoomFree(const BaseTableData& table) {
    // Either sign is enough: the room's id or the currency of the table.
    return table.roomCategoryId == ID_ROOM_FREE() || table.tableInfo.currency == RegisterOptionData::TYPE_PLAY_MONEY;
}

bool LobbyScreenData::isRoomNormal(const BaseTableData& table) {
    return table.roomCategoryId == ID_ROOM_NORMAL() || table.tableInfo.currency == RegisterOptionData::TYPE_CASH;
}

QString LobbyScreenData::getTableCurrencySymbol(const BaseTableData& table) {
    return getRoomCurrencySymbol(isRoomNormal(table));
}

QString LobbyScreenData::getRoomCurrencySymbol(bool roomIsNormal) {
    return roomIsNormal ? GameSetting::Obj().GameCurrencySymbol() : QString();
}

bool LobbyScreenData::allowToBuyIn(const UserData* user, const BaseTableData& table, Wallet joinInType,
                                   double chipOnTable) {
    // A trial user is kept from normal tables before any balance is looked at.
    if (!user || (user->InTrialMode() && isRoomNormal(table)))
        return false;
    const double balance = balanceFor(*user, table, joinInType);
    // Chips on the table help to reach the minimum but cannot replace a balance. With a minimum of
    // 100, a balance of 20 and 80 in chips are compared as 100; a balance of 0 is refused even
    // with 120 in chips. A balance that is not a number is refused too.
    return balance > 0 && covers(balance + chipOnTable, table.tableInfo.minJoinAmount);
}

void LobbyScreenData::setRoomListData(std::optional<RoomListData> rooms) {
    roomListData_ = std::move(rooms);
    // Passing no list forgets the rooms, but the ids learned earlier are not unlearned here.
    if (roomListData_)
        RoomIds::Obj().learn(roomListData_->list);
}

void LobbyScreenData::setTourFinishPlayerData(const QString& tourActorId, TourFinishPlayerData::Field type,
                                              const QString& value, const QString& rewardTxt,
                                              const QString& resultPlace) {
    // The first message about a tournament creates its entry, and later ones add to it in whatever
    // order they come.
    TourFinishPlayerData& finish = tourFinishPlayerDataByTourActorId[tourActorId];
    switch (type) {
    case TourFinishPlayerData::FINISHED:
        finish.finishMsg = value;
        break;
    case TourFinishPlayerData::REWARD:
        finish.rewardMsg = value;
        break;
    case TourFinishPlayerData::COMPLETE_CLOSED:
        finish.tourCompletelyClosed = true;
        break;
    }
    // An empty text means that this message does not tell it, so the earlier value is kept.
    if (!rewardTxt.isEmpty())
        finish.rewardTxt = rewardTxt;
    if (!resultPlace.isEmpty())
        finish.resultPlace = resultPlace;
}

void LobbyScreenData::alertTournamentFinishMsg(const QString& tourActorId) {
    const auto entry = tourFinishPlayerDataByTourActorId.find(tourActorId);
    if (entry == tourFinishPlayerDataByTourActorId.end())
        return;
    TourFinishPlayerData& finish = entry->second;
    // The first call raises the alert and later ones change it. The flag is set before the signal
    // goes out, so a handler that calls back in already finds it set.
    const bool alreadyShown = std::exchange(finish.alertShown, true);
    (alreadyShown ? finishAlertChanged : finishAlertRaised)(tourActorId, finish.text());
    // Tried on each call, because the place and the reward may become known only after the alert
    // was first raised.
    shareWin(tourActorId, finish);
}

void LobbyScreenData::shareWin(const QString& tourActorId, const TourFinishPlayerData& finish) {
    const auto& login = GameSetting::Obj().authenticateData;
    const bool social = login && login->kind() == LoginKind::Facebook;
    const BaseTableData* tournament = BaseTableData::getItemByActorId(tourActorId);
    // Needs a Facebook login, a tournament that the registry still knows, and both the place and
    // the reward.
    if (!social || !tournament || finish.resultPlace.isEmpty() || finish.rewardTxt.isEmpty())
        return;
    if (Debug::DEBUG())
        Debug::log("Tournament won: place " + finish.resultPlace + ", reward " + finish.rewardTxt);
    winReadyToShare(tournament->fullDisplayName(), finish.resultPlace, finish.rewardTxt);
}

void LobbyScreenData::refreshBalance(bool forceToRefresh) {
    const Milliseconds now = Clock::Obj().elapsed();
    // A call within the delay is dropped, not postponed. The very first call passes, and a forced
    // one also restarts the delay.
    if (!forceToRefresh && lastWalletRefresh && now - *lastWalletRefresh < DELAY_CLICK_REFRESH)
        return;
    lastWalletRefresh = now;
    requests::refreshWallet();
}

void LobbyScreenData::sendJoinP2PGame(const QString& p2pGameCode) {
    if (!p2pGameCode.isEmpty())
        requests::joinP2PGame(p2pGameCode);
}

void LobbyScreenData::sendJoinRoomCategory(const QString& catId) {
    requests::joinRoomCategory(catId);
}

void LobbyScreenData::sendJoinTableConfig(const QString& tableConfigActorId) {
    requests::joinTableConfig(tableConfigActorId);
}

void LobbyScreenData::sendRequestRefreshNormalTable(const QString& tableActorId) {
    requests::requestRefreshNormalTable(tableActorId);
}

void LobbyScreenData::sendChangeAvatar(int inAvatarID) {
    // Reading the flag also clears it, so only the first change after an expiry is sent as a
    // forced one.
    if (std::exchange(GameSetting::Obj().avatarExpired, false))
        requests::forceChangeAvatar(inAvatarID);
    else
        requests::changeAvatar(inAvatarID);
}

void LobbyScreenData::sendRegisterNewNickname(const QString& inNickName, int inAvatarID) {
    requests::newUserRegister(inNickName, inAvatarID);
}

// Keeps no record of what is observed, so the caller has to remember the id for
// `sendQuitObserveTournament`.
void LobbyScreenData::sendObserveTournament(const QString& tourActorId) {
    requests::observeTournament(tourActorId);
}

void LobbyScreenData::sendQuitObserveTournament(const QString& tourActorId) {
    requests::quitObserveTournament(tourActorId);
}

void LobbyScreenData::sendRequestTournamentRegisterList(const QString& tourActorId) {
    requests::requestTournamentRegisterList(tourActorId);
}

void LobbyScreenData::sendRequestCurrentAwardInfo(const QString& tourActorId) {
    requests::requestCurrentAwardInfo(tourActorId);
}

} // namespace vx

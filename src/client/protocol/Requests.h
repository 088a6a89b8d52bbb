#pragma once

#include "client/model/SeatRecords.h"

#include <QJsonArray>

#include <span>

namespace vx {

/// Where requests leave the client. The session puts one into the `Runtime`; without one, requests are dropped.
class IRequestSink {
public:
    virtual ~IRequestSink() = default;
    virtual void sendJson(const QJsonArray& request) = 0;
};

/// Every request of the protocol, each under its own name. Nothing else in the client puts a request together.
/// Those that carry an amount send nothing, and give false, when it is not a finite number.
namespace requests {

// The session
void ping();
void authenticationIn(const QString& internalToken, const QString& language, const QString& playerType);
void clientIdentification(const QString& ipAddress, const QString& countryCode);
void trialUser(const QString& operatorCode, const QString& language);

// The lobby
void joinP2PGame(const QString& gameCode);
void joinRoomCategory(const QString& roomId);
void joinTableConfig(const QString& tableConfigActorId);
void requestRefreshNormalTable(const QString& tableActorId);
void newUserRegister(const QString& nickName, int avatarIndex);
void changeAvatar(int avatarIndex);
void forceChangeAvatar(int avatarIndex);
void refreshWallet();

// Tournaments
void observeTournament(const QString& tourActorId);
void quitObserveTournament(const QString& tourActorId);
void requestCurrentAwardInfo(const QString& tourActorId);
void requestTournamentRegisterList(const QString& tourActorId);
void tournamentRegist(const QString& tourActorId, int optionId);
void tournamentUnregist(const QString& tourActorId);

// Any table
void observeTable(const QString& tableActorId);
bool joinRegularTable(const QString& tableActorId, double amount, int seat, Wallet wallet);
bool regularTableRebuyin(const QString& tableActorId, double amount);
void requestBuyinRange(const QString& tableActorId);
void quitTableConfig(const QString& tableActorId);
void quitObserveTable(const QString& tableActorId);
void awayMessage(const QString& tableActorId);
void backMessage(const QString& tableActorId);
void tableChatIn(const QString& tableActorId, const QString& text);

// Solvarra
bool betIn(const QString& tableActorId, double amount);
void foldIn(const QString& tableActorId);
void discardIn(const QString& tableActorId, int tileCode);
void muckCard(const QString& tableActorId);
void unmuckCard(const QString& tableActorId);

// Niuniu
void snatchDealerIn(const QString& tableActorId, SnatchChoice choice);
void multiBetIn(const QString& tableActorId, int multiplier);
void chooseCardIn(const QString& tableActorId, std::span<const int> chosenCards, std::span<const int> otherCards);
void suggestCardIn(const QString& tableActorId);

// The account
void requestBuyFppStoreItem(int itemId);
void requestTournamentInfoForTicket(int ticketId);
void requestClaimBonusWalletRollover(int rolloverId);
/// Pages count from 1.
void requestRefreshBonusWalletRollover(int recordsPerPage, int page);
void requestSupportBonusWalletRollover();

} // namespace requests

} // namespace vx

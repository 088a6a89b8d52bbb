/*
 * Tells the player about registration, cancellation, finishing place and prize in tournaments. For
 * a finish or an award the text is stored in lobbyData, which is then asked to raise the alert;
 * its signals lead to showFinish() and rewriteFinish(). Some alerts are remembered, since a later
 * message may close them or change their text.
 */
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/Awards.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyMessages.h"
#include "client/protocol/TournamentMessages.h"
#include "client/widgets/LobbySingleton.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "screens/lobby/LobbyAlert.h"
#include "screens/lobby/handlers/LobbyHandlers.h"

#include <cstdlib>

namespace vx {

namespace {

/// The alerts that a later message closes or rewrites.
struct TournamentAlerts : LobbySingleton<TournamentAlerts> {
    // Weak pointers, so that remembering an alert does not keep it alive. One that is gone locks
    // to null, and the later message leaves it alone.
    std::weak_ptr<AlertForm> registersuccessPopup;
    std::map<QString, std::weak_ptr<AlertForm>> finishByTourActorId;
};

QString word(const QString& key) {
    return Language::Obj().text(key);
}

QString moneyText(const TournamentAwardData& won) {
    const double reward = won.award.reward;
    // Play money needs neither a currency, an exchange rate nor a wallet, so the text ends here.
    if (won.award.moneyType == RegisterOptionData::TYPE_PLAY_MONEY)
        return numberText(reward) + ' ' + word("playmoney");

    QString text = numberText(reward) + ' ' + GameSetting::Obj().GameCurrency();
    if (const UserData& player = UserData::player(); player.needExchangeCurrency())
        text += ' ' + player.getExchangeRateText(reward, false);
    // Cash prizes name the wallet that they went to, after the amount and any converted amount.
    return text + Language::Obj().aside(word(won.rewardToBonusWallet ? "bonuswallet" : "cashwallet"));
}

QString rewardText(const TournamentAwardData& won) {
    // A reward of zero gives an empty money part, so a prize of tickets alone does not mention an
    // amount of 0.
    return Language::Obj().list(
        {won.award.reward > 0 ? moneyText(won) : QString(), ticketsText(won.award.ticketAmount)});
}

/// English writes "the 3rd" into "You are in {place} place."; the other languages' texts take the number alone.
QString placeText(int place) {
    if (Language::langId() != LangId::en)
        return numberText(place);
    // The last two digits settle the teens before the last digit counts. For 112 they are 12, so
    // it becomes "112th"; 23 ends in 3 and becomes "23rd"; 20 ends in 0 and becomes "20th".
    const int lastTwo = std::abs(place % 100);
    const int last = lastTwo % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 13;
    const char* suffix = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    return numberText(place) + suffix;
}

void showFinish(const QString& tourActorId, const QString& text) {
    // Filed under the tournament's id, so finishes in two tournaments have alerts of their own. A
    // newer alert for the same id takes the place of the older entry.
    TournamentAlerts::Obj().finishByTourActorId[tourActorId] = Helpers::PopUpAlert(text);
}

void rewriteFinish(const QString& tourActorId, const QString& text) {
    // An id without an entry gets an empty one through the brackets. It locks to null, so nothing
    // is rewritten.
    if (const auto alert = TournamentAlerts::Obj().finishByTourActorId[tourActorId].lock()) {
        alert->descLabel->setText(text);
        // The new text can differ in length from the old one, so the alert is placed again after
        // it is set.
        alert->Reposition();
    }
}

void handleTournamentRegisterStatus(UILobbyScreen& lobby, const TournamentRegisterStatusData& status) {
    using enum TournamentRegisterStatusData::Outcome;
    switch (status.outcome) {
    case Registered:
        TournamentAlerts::Obj().registersuccessPopup = showLobbyAlert("registersuccess");
        // Remembered together with the alert, so that handleTableJoinSuccess() can tell when the
        // player is seated in this very tournament.
        lobby.lobbyData.registerTableActorId = status.tournamentActorId;
        break;
    case Unregistered:
        showLobbyAlert("registerunsuccess");
        break;
    case NotEnoughBalance:
        showLobbyAlert("registerfailednotenoughbalance");
        break;
    case RegisterFailed:
        showLobbyAlert("registerfailed");
        break;
    case UnregisterFailed:
        showLobbyAlert("unregisterfailed");
        break;
    // An outcome that was not recognised changes nothing and raises no alert.
    case Unknown:
        break;
    }
}

void handleTableJoinSuccess(UILobbyScreen& lobby, const TableJoinSuccessData& joined) {
    // A reference, so clearing it below also clears the lobby's record, and a later table of the
    // same tournament no longer matches.
    QString& lastRegistered = lobby.lobbyData.registerTableActorId;
    if (!joined.realTable || joined.realTable->tableInfo.creatorActorId != lastRegistered)
        return;
    lastRegistered.clear();
    // The stored pointer is emptied in the same step that reads it. If the player has already
    // dismissed the alert and it is gone, there is nothing to close.
    if (const auto alert = std::exchange(TournamentAlerts::Obj().registersuccessPopup, {}).lock())
        alert->Close();
}

void handleTournamentCancelled(UILobbyScreen&, const TournamentCancelledData& cancelled) {
    Helpers::PopUpAlert(fillPlaceholder(word("tournamentcancel"), "name", cancelled.tourName));
}

void handleTournamentFinish(UILobbyScreen& lobby, const TournamentFinishData& finish) {
    const auto* tournament = BaseTableData::getItemAs<TournamentData>(finish.tourActorId);
    if (!tournament)
        return;
    const QString place = placeText(finish.place);
    const QString text =
        fillPlaceholders(word("youcompletetournament"), {{"nickname", UserData::player().nickName()},
                                                         {"tournamentName", tournament->fullDisplayName()},
                                                         {"place", place}});
    // Stored before the alert is asked for in the next line, which passes only the tournament's
    // id. The empty argument is the reward, which this message does not bring; the award handler
    // passes a reward and no place.
    lobby.lobbyData.setTourFinishPlayerData(finish.tourActorId, TourFinishPlayerData::FINISHED, text, {}, place);
    lobby.lobbyData.alertTournamentFinishMsg(finish.tourActorId);
}

void handleTournamentAward(UILobbyScreen& lobby, const TournamentAwardData& won) {
    const QString reward = rewardText(won);
    const QString text = replaceFirst(word("tournamentwin"), "???", reward);
    lobby.lobbyData.setTourFinishPlayerData(won.tourActorId, TourFinishPlayerData::REWARD, text, reward);
    lobby.lobbyData.alertTournamentFinishMsg(won.tourActorId);
}

} // namespace

void raiseTournamentAlerts(UILobbyScreen& lobby) {
    // Both connections end with the lobby, as those made by answer() do, so no alert is raised for
    // a lobby that is gone.
    lobby.lobbyData.finishAlertRaised.connect(lobby.lifetime(), &showFinish);
    lobby.lobbyData.finishAlertChanged.connect(lobby.lifetime(), &rewriteFinish);
    answer(lobby, handleTournamentRegisterStatus);
    // The table subject registers for the same message earlier, so the table is already listed
    // with its creator when this handler runs.
    answer(lobby, handleTableJoinSuccess);
    answer(lobby, handleTournamentCancelled);
    answer(lobby, handleTournamentFinish);
    answer(lobby, handleTournamentAward);
}

} // namespace vx

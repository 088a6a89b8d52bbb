/*
 * Controls the tournament popup: it opens the view, asks the server for what the chosen tab needs,
 * and passes the answers to that tab. Show() sets the tournament, opens the view on the info tab
 * and starts observing; Close() ends that. The info and betting tabs are drawn from the tournament
 * data at hand, while prizes and ranking wait for an answer of their own. Answers are matched by
 * actor id, and those two also by the current tab, so late ones are dropped.
 */
#include "screens/tournament/TournamentLobby.h"

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/model/TournamentData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/TournamentMessages.h"
#include "client/session/ILobby.h"

namespace vx {

namespace {

// The game must be the one this deployment's lobby is for, and NIUNIU needs its own setting
// switched on as well.
bool offersTournamentsOf(const QString& gameCode) {
    return gameCode == Deployment::Obj().lobbyGame &&
           (gameCode != BaseTableData::GAMECODE_NIUNIU || GameSetting::Obj().NIUNIU_enableTournament);
}

} // namespace

TournamentLobby* TournamentLobby::ifShowing(const QString& tourActorId) {
    TournamentLobby* const popup = ifShown();
    return popup && popup->table_->actorId == tourActorId ? popup : nullptr;
}

void TournamentLobby::Show(const TournamentData& tournament) {
    if (!offersTournamentsOf(tournament.gameCode()))
        return;
    if (auto* lobby = Runtime::find<ILobby>())
        lobby->animateNewsIfVisible(false);
    // The view is built once and reused for later tournaments. Its tabs are laid out for one game,
    // which fits because the check above admits only the lobby's game.
    if (!view)
        buildView(tournament.gameCode());

    // Only the address is kept, so the tournament has to outlive its use here, which goes on after
    // closing through table().
    table_ = &tournament;
    view->open(tournament.fullDisplayName());
    // The view must be open by now, or chooseTab() returns at once. selectTab() would not do, as
    // it skips the work when the info tab was also the last one chosen.
    chooseTab(TournamentTab::Info);
    view->setWaiting(true);
    LobbyScreenData::sendObserveTournament(tournament.actorId);
}

void TournamentLobby::buildView(const QString& gameCode) {
    view = make<UITournamentLobbyBase>(gameCode);
    view->closeButton->clickTap.connect(lifetime, [this] { Close(); });
    view->closeWith(*view->closeButton);
    view->tabTapped.connect(lifetime, [this](TournamentTab tapped) { selectTab(tapped); });
}

void TournamentLobby::Close() {
    // A second call ends here, so the server is not told twice that the client has stopped
    // observing.
    if (!isOpen())
        return;
    view->Close();

    // When the popup goes with the lobby, the server is told nothing.
    if (auto* lobby = Runtime::find<ILobby>(); lobby && lobby->lobbyData()) {
        LobbyScreenData::sendQuitObserveTournament(table_->actorId);
        lobby->animateNewsIfVisible(true);
    }
}

void TournamentLobby::selectTab(TournamentTab chosen) {
    if (chosen != tab)
        chooseTab(chosen);
}

// Unlike selectTab(), this also reloads a tab that is already current.
void TournamentLobby::chooseTab(TournamentTab chosen) {
    if (!isOpen())
        return;
    tab = chosen;
    view->showTab(tab);
    if (tab == TournamentTab::Prize) {
        view->setWaiting(true);
        LobbyScreenData::sendRequestCurrentAwardInfo(table_->actorId);
    } else if (tab == TournamentTab::Ranking) {
        askForRanking();
    } else {
        refreshFromTableData();
    }
}

void TournamentLobby::askForRanking() {
    // The list is requested only for a running or finished tournament; in other states the tab
    // says that there is no ranking.
    if (table_->isInState(TournamentData::LS_STATE_RUNNING) || table_->isInState(TournamentData::LS_STATE_FINISHED)) {
        view->setWaiting(true);
        LobbyScreenData::sendRequestTournamentRegisterList(table_->actorId);
    } else {
        view->showRankingNotAvailable();
    }
}

void TournamentLobby::refreshFromTournamentLobbyUpdate(const TournamentData& updated) {
    // Only the id of the update is read. The tab is redrawn from table_, so that object must
    // already hold the new data when this is called.
    if (updated.actorId != table_->actorId)
        return;
    view->setWaiting(false);
    refreshFromTableData();
}

// The prize and ranking tabs are left alone, since they are filled from their own answers.
void TournamentLobby::refreshFromTableData() {
    if (tab == TournamentTab::Info)
        view->infoHolder->refresh(*table_);
    else if (tab == TournamentTab::MinBet)
        view->bettingStructHolder->refreshData(table_->bettingConfigs);
}

void TournamentLobby::refreshFromPlayerInfo() {
    // Both counts are written whichever tab is in front, so they are current when the player
    // switches.
    view->prizeHolder->showRegisteredCount(table_->totalRegisterCount);
    view->rankingHolder->showRegisteredCount(table_->totalRegisterCount);
    view->infoHolder->refreshBuyinOption();
}

void TournamentLobby::refreshFromCurrentAwardInfo(const CurrentAwardInfoData& prizes) {
    // An answer that arrives after the player has left the tab is not lost for good: coming back
    // asks again.
    if (prizes.actorId != table_->actorId || tab != TournamentTab::Prize)
        return;
    view->setWaiting(false);
    view->prizeHolder->refreshData(prizes);
}

void TournamentLobby::refreshFromTournamentRegisterList(const TournamentRegisterListData& field) {
    if (field.tournamentActorId != table_->actorId || tab != TournamentTab::Ranking)
        return;
    view->setWaiting(false);
    view->rankingHolder->refreshData(field);
}

void TournamentLobby::refreshRegisterButton(bool isPendingRegister, bool isPendingUnregister) {
    UIInfoHolder& info = *view->infoHolder;
    // Both flags are set before the refresh, so that the buy-in option is not redrawn with old
    // ones.
    info.isPendingRegister = isPendingRegister;
    info.isPendingUnregister = isPendingUnregister;
    info.refreshBuyinOption();
}

void TournamentLobby::addRegisterLoadingAnimation(bool show) {
    view->infoHolder->addRegisterLoadingAnimation(show);
}

} // namespace vx

#pragma once

#include "client/widgets/LobbySingleton.h"
#include "screens/tournament/UITournamentLobbyBase.h"

namespace vx {

/// Runs the popup that shows one tournament, which the client observes for as long as it is open. The lobby passes on
/// what the server says; whatever concerns another tournament or another tab is ignored here.
class TournamentLobby : public LobbySingleton<TournamentLobby> {
public:
    /// The popup while it is open on this tournament, else null.
    static TournamentLobby* ifShowing(const QString& tourActorId);

    /// Does nothing for a game whose tournaments the edition does not offer.
    void Show(const TournamentData& tournament);
    void Close();
    bool isOpen() const { return view && !view->isClosed(); }

    /// The tournament shown, or last shown.
    const TournamentData* table() const { return table_; }

    void showPrizeView() { selectTab(TournamentTab::Prize); }

    // These are for the open popup only.
    void refreshFromTournamentLobbyUpdate(const TournamentData& updated);
    void refreshFromTableData();
    void refreshFromPlayerInfo();
    void refreshFromCurrentAwardInfo(const CurrentAwardInfoData& prizes);
    void refreshFromTournamentRegisterList(const TournamentRegisterListData& field);
    void refreshRegisterButton(bool isPendingRegister, bool isPendingUnregister);
    void addRegisterLoadingAnimation(bool show);

private:
    void buildView(const QString& gameCode);
    /// Choosing the tab that is shown already changes and asks for nothing.
    void selectTab(TournamentTab chosen);
    void chooseTab(TournamentTab chosen);
    void askForRanking();

    std::shared_ptr<UITournamentLobbyBase> view;
    const TournamentData* table_ = nullptr;
    TournamentTab tab = TournamentTab::Info;
    Lifetime lifetime;
};

} // namespace vx

#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/ModalForm.h"
#include "screens/tournament/ListTabs.h"
#include "screens/tournament/UIInfoHolder.h"

#include <array>

namespace vx {

enum class TournamentTab { Info, Prize, MinBet, Ranking };

/// The tournament popup in the skin of one game. It only draws: `TournamentLobby` decides what to ask and to show.
class UITournamentLobbyBase : public ModalForm {
public:
    explicit UITournamentLobbyBase(const QString& gameCode);

    Signal<TournamentTab> tabTapped;

    Part<VxButton> closeButton;
    Part<UIInfoHolder> infoHolder;
    Part<UIPrizeHolder> prizeHolder;
    Part<UIBetStructHolder> bettingStructHolder;
    Part<UIRankingHolder> rankingHolder;

    /// Comes to the top with empty tabs, also when it is open already.
    void open(const QString& tournamentName);
    void Close() override;

    void showTab(TournamentTab tab);
    /// Puts a notice in the place of the ranking, until the next change of tab.
    void showRankingNotAvailable();
    /// Shows or removes the spinner that stands for data on its way.
    void setWaiting(bool waiting);

private:
    class TabButton;

    void declareParts(PartBinder& parts) override;
    void built() override;
    void cleanAll();

    QString gameCode;
    Part<UIBackgroundImage> bg;
    Part<UILabel> title;
    Part<UILabel> rankingNotAvail;
    std::array<Part<TabButton>, 4> tabButtons;
    Lifetime spinner;
};

} // namespace vx

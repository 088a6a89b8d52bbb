#pragma once

#include "client/protocol/TournamentMessages.h"
#include "client/widgets/Backgrounds.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/PageSelection.h"
#include "client/widgets/UITableGrid.h"
#include "client/widgets/VxButton.h"
#include "screens/tournament/UITournamentForTicketRecordRow.h"

namespace vx {

/// Lets the player choose among the tournaments that a ticket can enter. It fills the stage, and stays beneath the
/// popup of the one that is tapped.
class UITournamentForTicketForm : public UIHolder, public LobbySingleton<UITournamentForTicketForm> {
public:
    static constexpr int PAGE_SIZE = 7;

    UITournamentForTicketForm();

    void Show(const TournamentInfoForTicketData& data);
    void Close();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void fitToStage();

    Part<UIBackgroundImage> bg;
    Part<UILabel> titleLabel;
    Part<VxButton> closeButton;
    Part<UIHolder> recordHolder;
    Part<PageSelection> pageSelection;

    std::optional<UITableGrid<UITournamentForTicketRecordRow>> grid;
    std::vector<TournamentInfoForTicketRecord> tournaments;
};

/// Shows where a ticket leads: an alert for no tournament, the popup for one, and the chooser for several.
void openTournamentPopup(const TournamentInfoForTicketData& data);

} // namespace vx

#pragma once

#include "client/protocol/TournamentMessages.h"
#include "client/session/FullScreenForm.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/PageSelection.h"
#include "client/widgets/UITableGrid.h"
#include "screens/tournament/UITournamentForTicketRecordRow.h"

namespace vx {

/// Lets the player choose among the tournaments that a ticket can enter. It fills the stage, and stays beneath the
/// popup of the one that is tapped.
class UITournamentForTicketForm : public FullScreenForm,
                                  public LobbySingleton<UITournamentForTicketForm>,
                                  public WheelTarget {
public:
    static constexpr int PAGE_SIZE = 7;

    UITournamentForTicketForm();

    void Show(const TournamentInfoForTicketData& data);
    bool scroll(const Wheel& wheel) override { return pageSelection->turnByWheel(wheel, grid->rowHeight()); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void closed() override { grid->removeAll(); }

    Part<UIHolder> recordHolder;
    Part<PageSelection> pageSelection;

    std::optional<UITableGrid<UITournamentForTicketRecordRow>> grid;
    std::vector<TournamentInfoForTicketRecord> tournaments;
};

/// Shows where a ticket leads: an alert for no tournament, the popup for one, and the chooser for several.
void openTournamentPopup(const TournamentInfoForTicketData& data);

} // namespace vx

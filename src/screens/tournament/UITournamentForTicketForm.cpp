/*
 * Lists a ticket's tournaments in pages and opens the popup of the row that is tapped. `Show`
 * stores the list and sets the pager, whose page changes load the grid from that stored list. Rows
 * carry only an id, which is looked up again at the moment of the tap.
 */
#include "screens/tournament/UITournamentForTicketForm.h"

#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/widgets/Helpers.h"
#include "screens/tournament/TournamentLobby.h"

namespace vx {

namespace {

void showTournament(const QString& actorId) {
    // If the lookup finds no tournament under this id, nothing opens and no message appears.
    if (const auto* tournament = BaseTableData::getItemAs<TournamentData>(actorId))
        TournamentLobby::Obj().Show(*tournament);
}

} // namespace

UITournamentForTicketForm::UITournamentForTicketForm()
    : FullScreenForm("lobby_common/TMobileTournamentForTicketForm", "tournament") {}

void UITournamentForTicketForm::declareParts(PartBinder& parts) {
    FullScreenForm::declareParts(parts);
    parts.show<UIImage>("reportBackground_body");
    parts.bind("recordHolder", recordHolder);
    parts.bind("pageSelection", pageSelection);
    const std::pair<QString, QString> headings[]{{"gameHeading", "tournament"},
                                                 {"gameTypeHeading", "gameType"},
                                                 {"startTimeHeading", "startTime"},
                                                 {"enrolledHeading", "enrolled"}};
    for (const auto& [part, key] : headings)
        showCaption(parts, part, key);
}

void UITournamentForTicketForm::built() {
    FullScreenForm::built();
    // The grid needs the bound `recordHolder`, so it cannot exist before this point.
    grid.emplace(*recordHolder, PAGE_SIZE);
    // Row indexes are one higher than item indexes: row 1 shows item 0.
    grid->rowClickTap.connect(
        lifetime(), [this](const UITableRow& row) { showTournament(grid->getItemAt(row.rowIndex() - 1).actorId()); });
    pageSelection->init(PAGE_SIZE);
    pageSelection->pageChanged.connect(lifetime(), [this] { grid->loadFrom(pageSelection->pageOf(tournaments)); });
}

void UITournamentForTicketForm::Show(const TournamentInfoForTicketData& data) {
    // Copied, because later page changes read the list after `data` may be gone. It must be in
    // place before the pager is set, since a page change loads from it.
    tournaments = data.resultList;
    pageSelection->setTotalItems(int(tournaments.size()));
    pageSelection->setCurrentPage(1);
    showFullScreen();
}

void openTournamentPopup(const TournamentInfoForTicketData& data) {
    if (data.resultList.empty())
        Helpers::PopUpAlert(Language::Obj().text("notournamentavailable"), {.font = MessageFont::Game});
    else if (data.resultList.size() == 1)
        showTournament(data.resultList.front().actorId);
    else
        UITournamentForTicketForm::Obj().Show(data);
}

} // namespace vx

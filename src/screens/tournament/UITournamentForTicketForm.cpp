#include "screens/tournament/UITournamentForTicketForm.h"

#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/session/Director.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/ViewSettings.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/tournament/TournamentLobby.h"

#include <cmath>

namespace vx {

namespace {

constexpr double CLOSE_TOUCH_SIZE = 80;

void showTournament(const QString& actorId) {
    if (const auto* tournament = BaseTableData::getItemAs<TournamentData>(actorId))
        TournamentLobby::Obj().Show(*tournament);
}

} // namespace

UITournamentForTicketForm::UITournamentForTicketForm()
    : UIHolder(viewSettings("lobby_common/TMobileTournamentForTicketForm")) {}

void UITournamentForTicketForm::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.show<UIImage>("reportBackground_body");
    parts.bind("titleLabel", titleLabel);
    parts.bind("closeButton", closeButton);
    parts.bind("recordHolder", recordHolder);
    parts.bind("pageSelection", pageSelection);
    for (const QString heading : {"game", "gameType", "startTime", "enrolled"})
        parts.show<UILabel>(heading + "Heading")->setText(Language::Obj().text(heading));
}

void UITournamentForTicketForm::built() {
    titleLabel->setText(Language::Obj().text("tournament", LetterCase::Upper));
    fitToStage();
    closeButton->setHitArea(CLOSE_TOUCH_SIZE, CLOSE_TOUCH_SIZE);
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });

    grid.emplace(*recordHolder, PAGE_SIZE);
    grid->rowClickTap.connect(
        lifetime(), [this](const UITableRow& row) { showTournament(grid->getItemAt(row.rowIndex() - 1).actorId()); });
    pageSelection->init(PAGE_SIZE);
    pageSelection->pageChanged.connect(lifetime(), [this] { grid->loadFrom(pageSelection->pageOf(tournaments)); });
}

void UITournamentForTicketForm::fitToStage() {
    const double shift = std::trunc((DeviceInfo::StageWidth() - bg->width()) / 2);
    for (const auto& child : children())
        child->setX(child->x() + shift);
    bg->strechFullScreenOpaque();
    closeButton->setPosition(DeviceInfo::StageWidth() - 2 * closeButton->width(), closeButton->height());
}

void UITournamentForTicketForm::Show(const TournamentInfoForTicketData& data) {
    tournaments = data.resultList;
    pageSelection->setTotalItems(int(tournaments.size()));
    pageSelection->setCurrentPage(1);
    Director::instance().TopLayer().addChild(shared(this));
    Director::instance().showMenuAndScreenLayers(false);
}

void UITournamentForTicketForm::Close() {
    if (!parent())
        return;
    grid->removeAll();
    removeFromParent();
    Director::instance().showMenuAndScreenLayers(true);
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

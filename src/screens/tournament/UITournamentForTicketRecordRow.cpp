/*
 * Draws one record as a table row and reports taps on it. `loadFrom` fills the labels and keeps
 * the id, from which the game's name is also derived. Pressing swaps the two backgrounds and
 * releasing restores them, while a tap goes to the signal given through `registerRowClickTap`.
 */
#include "screens/tournament/UITournamentForTicketRecordRow.h"

#include "client/config/Language.h"
#include "client/model/TableData.h"
#include "client/protocol/TournamentMessages.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

namespace {

// A code other than these two gives an empty text, so the cell stays blank.
QString gameNameOf(const QString& gameCode) {
    if (gameCode == BaseTableData::GAMECODE_NIUNIU)
        return Language::Obj().text("gameniuniu");
    return gameCode == BaseTableData::GAMECODE_VTRX ? Language::Obj().text("gamesolvarra") : QString();
}

} // namespace

UITournamentForTicketRecordRow::UITournamentForTicketRecordRow()
    : UITableRow(viewSettings("lobby_common/UITournamentForTicketRecordRow")) {}

void UITournamentForTicketRecordRow::declareParts(PartBinder& parts) {
    parts.bind("rowBackgroundOdd", rowBackgroundOdd);
    parts.bind("rowBackgroundEven", rowBackgroundEven);
    parts.bind("displayName", displayName);
    parts.bind("gameType", gameType);
    parts.bind("startTime", startTime);
    parts.bind("enrolled", enrolled);
    parts.bind("status", status);
    parts.bind("touchArea", touchArea);
}

void UITournamentForTicketRecordRow::built() {
    setBackgrounds({rowBackgroundOdd, rowBackgroundEven});
    setTexts({displayName, gameType, startTime, enrolled, status, touchArea});
    status->setText(Language::Obj().text("register"));

    touches.emplace(*touchArea);
    // Only the drawing is swapped; `isOdd` keeps the row's own shade, which the release then
    // brings back.
    touches->mouseDownTouchBegan.connect(lifetime(), [this] { shade(!isOdd); });
    touches->mouseUpTouchEnded.connect(lifetime(), [this] { shade(isOdd); });
    touches->clickTap.connect(lifetime(), [this] {
        // Until a signal has been registered, taps are dropped.
        if (tapped)
            (*tapped)(*this);
    });
}

bool UITournamentForTicketRecordRow::loadFrom(const TournamentInfoForTicketRecord& record) {
    // The id outlives the record here, so the owner of the grid can find the tournament when the
    // row is tapped.
    actorId_ = record.actorId;
    displayName->setText(record.displayName);
    gameType->setText(gameNameOf(BaseTableData::getGameCode(record.actorId)));
    startTime->setText(record.startTime);
    enrolled->setText(record.currentPlayer);
    return true;
}

void UITournamentForTicketRecordRow::setBackgroundVisible(bool visible) {
    isOdd = visible;
    shade(isOdd);
}

void UITournamentForTicketRecordRow::shade(bool odd) {
    rowBackgroundOdd->setVisible(odd);
    rowBackgroundEven->setVisible(!odd);
}

} // namespace vx

/*
 * Builds the popup with its four tabs in the skin of the given game. Everything about tabs runs on
 * one shared index: the names, the buttons and the `TournamentTab` values must keep the same
 * order. Taps only emit `tabTapped`; the listener answers with `showTab`. Both `open` and `Close`
 * empty all tabs first, so nothing of one tournament is left for the next.
 */
#include "screens/tournament/UITournamentLobbyBase.h"

#include "client/config/Language.h"
#include "client/model/TableData.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.5;
constexpr double SPINNER_SCALE = 2;
constexpr double TAB_FONT_SIZE = 17;

struct TabName {
    const char* button;
    const char* textKey;
};

/// In the order of `TournamentTab`.
constexpr std::array<TabName, 4> TAB_NAMES{
    {{"infoBtn", "info"}, {"prizeBtn", "prize"}, {"minBetBtn", "minbet"}, {"rankingBtn", "ranking"}}};

// Any other code counts as not a tile game and so gets the Niuniu layout and option look.
bool isTileGame(const QString& gameCode) {
    return gameCode == BaseTableData::GAMECODE_VTRX;
}

} // namespace

/// Its frame shows whether it is the current tab, and never that it is pressed.
class UITournamentLobbyBase::TabButton : public VxButton {
public:
    using VxButton::VxButton;

private:
    void mouseDownTouchBeganHandler() override {}
    void mouseUpTouchEndedHandler() override {}
};

// The base class is built before the members, so `gameCode` here has to be the parameter; the
// member of the same name does not hold a value yet.
UITournamentLobbyBase::UITournamentLobbyBase(const QString& gameCode)
    : ModalForm(viewSettings(isTileGame(gameCode) ? "lobby_common/UITournamentLobbyMahjong"
                                                  : "lobby_common/UITournamentLobbyNiuniu")),
      gameCode(gameCode) {}

void UITournamentLobbyBase::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.show<UIImage>("tabBar");
    parts.bind("title", title);
    parts.bind("closeButton", closeButton);
    for (std::size_t tab = 0; tab < TAB_NAMES.size(); ++tab)
        parts.bind(TAB_NAMES[tab].button, tabButtons[tab]);
    parts.bind("infoHolder", infoHolder, isTileGame(gameCode) ? RadioGroup::Look::Mahjong : RadioGroup::Look::Niuniu);
    parts.bind("prizeHolder", prizeHolder, gameCode);
    parts.bind("bettingStructHolder", bettingStructHolder, gameCode);
    parts.bind("rankingHolder", rankingHolder, gameCode);
    parts.bind("rankingNotAvail", rankingNotAvail);
}

void UITournamentLobbyBase::built() {
    setName("TournamentLobby");
    rankingNotAvail->setText(Language::Obj().text("rankingnotavail", LetterCase::Upper));
    for (std::size_t tab = 0; tab < TAB_NAMES.size(); ++tab) {
        TabButton& button = *tabButtons[tab];
        button.setText(Language::Obj().text(TAB_NAMES[tab].textKey, LetterCase::Upper));
        button.setScaleWhenDown(1);
        // `tab` is captured by value, as the loop is long over when a tap arrives.
        button.clickTap.connect(lifetime(), [this, tab] { tabTapped(TournamentTab(tab)); });
    }
    shareFontSize({tabButtons.begin(), tabButtons.end()}, TAB_FONT_SIZE);
}

// No tab is chosen here: the one last shown stays visible, now empty, until `showTab` is called.
void UITournamentLobbyBase::open(const QString& tournamentName) {
    cleanAll();
    title->setText(tournamentName.toUpper());
    showModal(DARKNESS);
}

void UITournamentLobbyBase::Close() {
    // The tabs are emptied before the form closes, which also makes the info tab let go of its
    // tournament pointer and ends the spinners.
    cleanAll();
    ModalForm::Close();
}

void UITournamentLobbyBase::cleanAll() {
    setWaiting(false);
    infoHolder->cleanAll();
    prizeHolder->cleanAll();
    bettingStructHolder->cleanAll();
    rankingHolder->cleanAll();
}

// Frame 1 marks the current tab and frame 0 the others. The notice is hidden on each call, so
// `showRankingNotAvailable` has to come after `showTab`, not before it.
void UITournamentLobbyBase::showTab(TournamentTab tab) {
    for (std::size_t each = 0; each < tabButtons.size(); ++each)
        tabButtons[each]->jumpToFrame(TournamentTab(each) == tab ? 1 : 0);
    infoHolder->setVisible(tab == TournamentTab::Info);
    prizeHolder->setVisible(tab == TournamentTab::Prize);
    bettingStructHolder->setVisible(tab == TournamentTab::MinBet);
    rankingHolder->setVisible(tab == TournamentTab::Ranking);
    rankingNotAvail->setVisible(false);
}

// Meant for when the ranking tab is current, since the other holders keep their visibility.
void UITournamentLobbyBase::showRankingNotAvailable() {
    rankingHolder->setVisible(false);
    rankingNotAvail->setVisible(true);
}

void UITournamentLobbyBase::setWaiting(bool waiting) {
    // Ending the old spinner first lets a repeated call with true replace it instead of adding
    // another.
    spinner.end();
    if (waiting)
        LoadingAnimation::showOver(*bg, SPINNER_SCALE, spinner);
}

} // namespace vx

/*
 * Lists the open tables as rows, with the one in front lifted above a scrolling list, and offers
 * that table's actions below. `SummaryOrder` decides the order, `rows` holds the views by actor
 * id, and `refreshFocusedTableButton` brings both together after every change of tables or focus.
 * The action buttons act on whichever table is in front when they are tapped.
 */
#include "screens/table/summary/UISummaryForm.h"

#include "client/config/Language.h"
#include "client/session/Director.h"
#include "client/session/ILobby.h"
#include "client/widgets/ScrollWindow.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Runtime.h"
#include "screens/table/TableScreen.h"
#include "screens/table/summary/UISummaryTableButton.h"

namespace vx {

namespace {

constexpr QPointF PLACE{10, 10};
constexpr double LINE_HEIGHT = 210;
constexpr double SIZE_X = 454;
// One row of 210 less than the window has alone, as the lifted table takes that room.
constexpr double SIZE_Y_BELOW_ACTIVE = 395;
constexpr double SIZE_Y_ALONE = 605;
constexpr double CLOSE_HIT_SIZE = 80;

TableScreen* focusedTable() {
    return dynamic_cast<TableScreen*>(Director::instance().GetFocusScreen());
}

} // namespace

UISummaryForm::UISummaryForm() : UIHolder(viewSettings("lobby_common/TMobileSummaryForm")) {}

int UISummaryForm::tableCount() {
    // Asks whether the form exists before using it; without one there are no tables to count.
    return IsCreated() ? int(Obj().order.opened().size()) : 0;
}

void UISummaryForm::declareParts(PartBinder& parts) {
    parts.show<UISprite>("background");
    parts.bind("titleLabel", titleLabel);
    parts.bind("hintLabel", hintLabel);
    parts.bind("activeTableHolder", activeTableHolder);
    parts.bind("tableHolder", tableHolder);
    parts.bind("tableTrack", tableTrack);
    parts.bind("tableThumb", tableThumb);
    parts.bind("closeButton", closeButton);
    parts.bind("backToLobbyButton", backToLobbyButton);
    parts.bind("quitTableButton", quitTableButton);
    parts.bind("standupButton", standupButton);
    parts.bind("imBackButton", imBackButton);
}

void UISummaryForm::built() {
    setPosition(PLACE);
    slider = make<ScrollWindow>(QSizeF(SIZE_X, SIZE_Y_ALONE));
    // Takes the track's index, so the list lies directly beneath the track and its rows do not
    // cover it.
    addChildAt(slider, childIndex(*tableTrack));
    slider->setIndicator(tableTrack, tableThumb);
    slider->setRowLength(LINE_HEIGHT);
    slider->restOnRows();

    const Language& language = Language::Obj();
    titleLabel->setText(language.text("mytables"));
    hintLabel->setText(language.text("taptoswitchtable"));
    backToLobbyButton->setText(language.text("backtolobby"));
    quitTableButton->setText(language.text("quittable"));
    standupButton->setText(language.text("standup"));
    imBackButton->setText(language.text("imback"));
    shareFontSize({backToLobbyButton, quitTableButton, standupButton}, standupButton->fontSize());
    // Both are read from the layout before `closeRanks` first moves the buttons; read later, they
    // would carry its shifts.
    actionsStart = backToLobbyButton->x();
    actionPitch = quitTableButton->x() - backToLobbyButton->x();

    closeButton->setHitArea(CLOSE_HIT_SIZE, CLOSE_HIT_SIZE);
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);
    backToLobbyButton->clickTap.connect(lifetime(), [this] {
        Director::instance().SwapScreen(Runtime::get<ILobby>().screen());
        Close();
    });
    connectTableAction(*quitTableButton, &TableScreen::RequestToCloseGameScreen);
    connectTableAction(*standupButton, &TableScreen::RequestToStandUp);
    connectTableAction(*imBackButton, &TableScreen::RequestImBack);
}

// The table is looked up at the tap, not when connecting, so one button serves every table. With
// no table in front the tap only closes the form.
void UISummaryForm::connectTableAction(VxButton& button, void (TableScreen::*action)()) {
    button.clickTap.connect(lifetime(), [this, action] {
        if (TableScreen* table = focusedTable())
            (table->*action)();
        Close();
    });
}

void UISummaryForm::Show() {
    // Drops the connection of an earlier `Show`, so that calling it twice does not listen twice.
    shown.end();
    Director& director = Director::instance();
    director.TopLayer().addChild(shared(this));
    director.ScreenLayer().touched.connect(shown, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            Close();
    });
    // Must follow `addChild`, since the visibility of the buttons is not refreshed while the form
    // has no parent.
    refreshFocusedTableButton();
}

void UISummaryForm::Close() {
    // Stops listening for touches on the screens; rows and order stay for the next `Show`.
    shown.end();
    removeFromParent();
}

void UISummaryForm::AddAvailableTable(const QString& tableActorId) {
    order.add(tableActorId);
    // Adding a table again keeps its row, but puts the order back to that of opening until the
    // refresh below lifts the table in front.
    if (!rows.contains(tableActorId))
        addRow(tableActorId);
    refreshFocusedTableButton();
}

void UISummaryForm::RemoveAvailableTable(const QString& tableActorId) {
    order.remove(tableActorId);
    // A table may have no row, as `addRow` makes none without a table screen.
    if (const auto row = rows.extract(tableActorId))
        row.mapped()->removeFromParent();
    refreshFocusedTableButton();
}

std::shared_ptr<IGameScreen> UISummaryForm::ChangeGameScreenByActorId(const QString& tableActorId) {
    auto screen = ShareScreenHandler::GetExistingScreenByTableActorId(tableActorId);
    if (screen)
        Director::instance().SwapScreen(*screen);
    // Runs even when no screen was found; the caller then gets null.
    refreshFocusedTableButton();
    return screen;
}

void UISummaryForm::addRow(const QString& tableActorId) {
    const auto screen =
        std::dynamic_pointer_cast<TableScreen>(ShareScreenHandler::GetExistingScreenByTableActorId(tableActorId));
    // Leaves before `rows` is touched, so the map never holds an empty entry that `placeRow` would
    // follow.
    if (!screen)
        return;
    const auto row = rows[tableActorId] = make<UISummaryTableButton>(screen);
    // A touch that scrolled the list must not also switch tables.
    row->signals.clickTap.connect(row->lifetime(), [this, tableActorId] {
        if (!slider->isTouchToScroll())
            ChangeGameScreenByActorId(tableActorId);
    });
    // Any table's change leads here, but the refresh reads only the one in front.
    screen->status.changed.connect(row->lifetime(), [this] { refreshButtonsVisibility(); });
}

void UISummaryForm::refreshFocusedTableButton() {
    const TableScreen* focused = focusedTable();
    // With no table in front the empty id sends the lifted one to the end of the list.
    order.activate(focused ? focused->tableActorId() : QString());

    const bool hasActive = placeRow(order.active(), *activeTableHolder, 0);
    double length = 0;
    // Only rows that exist take up length, so a table without one leaves no gap. Three rows lie at
    // 0, 210 and 420 and make a length of 630.
    for (const QString& tableActorId : order.listed()) {
        if (placeRow(tableActorId, slider->content(), length))
            length += LINE_HEIGHT;
    }

    const double height = hasActive ? SIZE_Y_BELOW_ACTIVE : SIZE_Y_ALONE;
    // With nothing lifted, the list moves up into the empty place and uses the full height.
    slider->setPosition(hasActive ? tableHolder->position() : activeTableHolder->position());
    tableTrack->setY(slider->y());
    tableTrack->setHeight(height);
    slider->setWindowSize({SIZE_X, height});
    slider->setContentLength(length);
    slider->scrollTo(0);
    refreshButtonsVisibility();
}

bool UISummaryForm::placeRow(const QString& tableActorId, DisplayObjectContainer& holder, double y) {
    const auto found = rows.find(tableActorId);
    if (found == rows.end())
        return false;
    found->second->setActive(tableActorId == order.active());
    found->second->setY(y);
    holder.addChild(found->second);
    return true;
}

// Does nothing while the form is closed, so status changes cost little then; `Show` catches up.
void UISummaryForm::refreshButtonsVisibility() {
    if (!parent())
        return;
    const TableScreen* table = focusedTable();
    quitTableButton->setVisible(table && table->options.offersQuit());
    standupButton->setVisible(table && table->options.offersStandUp());
    imBackButton->setVisible(table && table->offersImBack());
    backToLobbyButton->setVisible(table != nullptr);
    hintLabel->setVisible(table == nullptr);
    closeRanks();
}

void UISummaryForm::closeRanks() {
    // The row of the table's actions stays centred, whichever of them the table offers now.
    std::vector<VxButton*> shown;
    for (VxButton* button : {backToLobbyButton.get(), quitTableButton.get(), standupButton.get()}) {
        if (button->visible())
            shown.push_back(button);
    }
    // Happens when no table is in front, for then all three are hidden.
    if (shown.empty())
        return;
    const double gap = actionPitch - backToLobbyButton->layoutSize().width();
    // A row of n buttons has n - 1 gaps, hence one gap less than n pitches.
    const auto lengthOf = [&](std::size_t count) { return double(count) * actionPitch - gap; };
    // The layout has room for three. With a pitch of 140 and buttons 130 wide the gap is 10: three
    // take 410 and two take 270, so two start 70 further right, and a single one 140.
    double x = actionsStart + (lengthOf(3) - lengthOf(shown.size())) / 2;
    for (VxButton* button : shown)
        button->setX(std::exchange(x, x + actionPitch));
}

} // namespace vx

/*
 * Draws one row of the table switchboard from a live table screen. built() picks the backgrounds
 * by game and ties the row's subscriptions to its time on the stage, where follow() listens to the
 * table's status and own hand. A changed hand rebuilds the scaled copy in tileHolder, and whether
 * that holder has a child then decides what refreshAction() writes. setActive() switches between
 * the listed and the front look and ends in the same refresh.
 */
#include "screens/table/summary/UISummaryTableButton.h"

#include "client/config/Language.h"
#include "client/model/TableData.h"
#include "client/widgets/ViewSettings.h"
#include "screens/table/TableScreen.h"

namespace vx {

namespace {

// The values are passed to jumpToFrame() as frame numbers, so their order has to match the frames
// of the clip.
enum FeltFrame { NIUNIU_FELT, SOLVARRA_FELT };
enum LabelFrame { LISTED, ACTIVE };

constexpr double CARD_COPY_SCALE = 0.45;
constexpr double TILE_COPY_SCALE = 0.7;

} // namespace

UISummaryTableButton::UISummaryTableButton(std::shared_ptr<TableScreen> screen)
    : UIHolder(viewSettings("lobby_common/TMobileSummaryTableButton")), screen(std::move(screen)) {}

void UISummaryTableButton::declareParts(PartBinder& parts) {
    parts.bind("summaryButton_up", summaryButton_up);
    parts.bind("summaryButton_active", summaryButton_active);
    parts.bind("tableLabel", tableLabel);
    parts.bind("actionLabel", actionLabel);
    parts.bind("stateInPlaceOfHand", stateInPlaceOfHand);
    parts.bind("tileHolder", tileHolder);
    parts.bind("currentPlayerCountDown", currentPlayerCountDown);
}

void UISummaryTableButton::built() {
    setName("summaryRow");
    setCursor(Cursor::Hand);
    tileHolder->setTouchable(false);
    summaryButton_up->jumpToFrame(isSolvarra() ? SOLVARRA_FELT : NIUNIU_FELT);
    summaryButton_active->jumpToFrame(summaryButton_up->currentFrame());

    currentPlayerCountDown->follow(screen->status);
    addedToStage.connect(lifetime(), [this] { follow(); });
    removedFromStage.connect(lifetime(), [this] { following.end(); });
    lifetime().onEnd([this] { following.end(); });
}

bool UISummaryTableButton::isSolvarra() const {
    return BaseTableData::getGameCode(screen->tableActorId()) == BaseTableData::GAMECODE_VTRX;
}

void UISummaryTableButton::setActive(bool isActive) {
    // Stored before refreshAction() runs, which reads it to decide whether the state goes in place
    // of the hand.
    active = isActive;
    const QString name = screen->fullDisplayName();
    tableLabel->jumpToFrame(active ? ACTIVE : LISTED);
    tableLabel->setText(active ? Language::Obj().text("active") + " - " + name : name);
    actionLabel->setVisible(!active);
    summaryButton_up->setVisible(!active);
    summaryButton_active->setVisible(active);
    refreshAction();
}

void UISummaryTableButton::follow() {
    // Drops the connections of an earlier stay on the stage, so that one change of the table does
    // not refresh the row twice.
    following.end();
    screen->status.changed.connect(following, [this] { refreshAction(); });
    screen->status.ownHandChanged.connect(following, [this] { RefreshTiles(); });
    refreshAction();
    RefreshTiles();
}

void UISummaryTableButton::RefreshTiles() {
    // The old copy goes first, because refreshAction() takes an empty holder to mean that there is
    // no hand, also on the early return below.
    tileHolder->removeChildren();
    // Between hands the table still shows the last one for a while, but that hand is over.
    const auto hand = screen->status.isBetweenHands() ? nullptr : screen->copyOwnHand();
    if (!hand || hand->localBounds().isEmpty())
        return refreshAction();
    // The copy hangs from the middle of the holder's top edge. A hand of many tiles is narrowed to the row.
    const QRectF drawn = hand->localBounds();
    // With a room of 200, tiles drawn 400 wide get min(0.7, 0.5) = 0.5, while tiles drawn 250 wide
    // stay at 0.7. The empty check above keeps the width from being zero here.
    const double room = tileHolder->layoutSize().width();
    hand->setPivotX(drawn.center().x());
    hand->setPivotY(drawn.top());
    hand->setScale(std::min(isSolvarra() ? TILE_COPY_SCALE : CARD_COPY_SCALE, room / drawn.width()));
    hand->setPosition(room / 2, 0);
    tileHolder->addChild(hand);
    refreshAction();
}

void UISummaryTableButton::refreshAction() {
    // Without a hand to show, the row says where the player stands there.
    const bool holdsNoHand = tileHolder->numChildren() == 0;
    const QString& state = screen->status.stateText();
    // The table's own state text wins. With a hand on show and no state text, the label is left
    // blank.
    const QString standing = state.isEmpty() && holdsNoHand ? screen->standingWithoutHand() : state;
    actionLabel->setText(standing);
    stateInPlaceOfHand->setVisible(active && holdsNoHand);
    if (stateInPlaceOfHand->visible())
        stateInPlaceOfHand->setText(standing);
}

} // namespace vx

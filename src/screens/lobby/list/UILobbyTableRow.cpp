/*
 * Arranges one list row that can show any of three kinds with a single set of parts. `setRowWidth`
 * has to come first, as it places the join button and sets `textEnd`, the right limit for the
 * texts. `setKind` then switches parts on and off, and the show methods fill them in and place
 * each one behind the text before it. Those methods also hide single parts, so they have to follow
 * `setKind`, which would show them again.
 */
#include "screens/lobby/list/UILobbyTableRow.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Numbers.h"
#include "engine/layout/UITextField.h"

namespace vx {

namespace {

constexpr double JOIN_SHARE = 0.3;
// The cap takes over from a row width of 800: a row of 600 gets a button of 180, a row of 1000 one
// of 240.
constexpr double JOIN_MAX_WIDTH = 240;
constexpr double JOIN_PRESS_SCALE = 0.9;
constexpr double TEXT_TO_JOIN = 12;
constexpr double STAKE_TO_COIN = 40;
constexpr double ICON_TO_TEXT = 6;
constexpr double TEXT_TO_ICON = 16;
/// A name that does not fit at this size is cut.
constexpr double SMALLEST_NAME = 18;

/// A stripe reaches under the list's scroll bar, and its button has to keep clear of that.
/// Between the join button and the plate's right edge.
constexpr double RIGHT_MARGIN = 15;

double rightOf(const DisplayObject& part) {
    return part.x() + part.width();
}

// Measures the letters and not the label's box, so whatever follows moves with the length of the
// text.
double endOfText(const UILabel& label) {
    return label.x() + label.textWidth();
}

void showAll(std::initializer_list<DisplayObject*> parts, bool visible) {
    for (DisplayObject* part : parts)
        part->setVisible(visible);
}

} // namespace

UILobbyTableRowBase::UILobbyTableRowBase(const QString& layout, LobbyId skin)
    : UIHolder(viewSettings(layout)), skin(skin) {}

void UILobbyTableRowBase::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("normalTableName", normalTableName);
    parts.bind("blindIcon", blindIcon);
    parts.bind("blindLabel", blindLabel);
    parts.bind("coin", coin);
    parts.bind("buyInLabel", buyInLabel);
    parts.bind("quickJoinPlayerCountLabel", quickJoinPlayerCountLabel);
    // The skin is handed on to the label, which chooses its gauge and its text colour by it.
    parts.bind("playerCountLabel", playerCountLabel, skin);
    parts.bind("tourIcon", tourIcon);
    parts.bind("tourName", tourName);
    parts.bind("tourBuyin", tourBuyin);
    parts.bind("stateClip", stateClip);
    parts.bind("registeredLabel", registeredLabel);
    parts.bind("totalPlayersIcon", totalPlayersIcon);
    parts.bind("totalPlayersLabel", totalPlayersLabel);
    parts.bind("timeIcon", timeIcon);
    parts.bind("timeLabel", timeLabel);
    parts.bind("joinButton", joinButton);
}

void UILobbyTableRowBase::init(IController& controller) {
    IView::init(controller);
    setName("tableRow");
    // The button's frames tell what it joins, so a press must not change them.
    joinButton->RemoveEvent();
    joinButton->setScaleWhenDown(JOIN_PRESS_SCALE);
    joinButton->setHasClickTapSound(true);
    joinButton->setText(Language::Obj().text("joinonly", LetterCase::Upper));
    registeredLabel->setText(Language::Obj().text("registered", LetterCase::Upper));
    normalTableName->textField()->setMinimumFontSize(SMALLEST_NAME);
    tourName->textField()->setMinimumFontSize(SMALLEST_NAME);
}

void UILobbyTableRowBase::setRowWidth(double width) {
    // `rowWidth` starts at 0, so the first real width always gets through, and repeating it costs
    // nothing.
    if (std::exchange(rowWidth, width) == width)
        return;
    // All backgrounds are stretched, including a hidden one, because `setIndex` may show it later
    // without setting a width.
    for (const auto& background : bg->children())
        background->setWidth(width);

    // Scales from the layout's size and not from the current one, so repeated calls do not add up.
    // For a row of 1000 and a design width of 200 the scale is 1.2, the button's x is 745 and
    // `textEnd` is 733.
    const QSizeF design = joinButton->layoutSize();
    const double scale = std::min(JOIN_SHARE * width, JOIN_MAX_WIDTH) / design.width();
    joinButton->setScale(scale);
    joinButton->setPosition(width - scale * design.width() - RIGHT_MARGIN,
                            (bg->height() - scale * design.height()) / 2);
    textEnd = joinButton->x() - TEXT_TO_JOIN;
    for (UILabel* label : {normalTableName.get(), tourName.get(), tourBuyin.get()})
        label->setTextWidth(textEnd - label->x());
}

void UILobbyTableRowBase::setIndex(int index) {
    // A row with a single background looks the same at every place. With two, index 0 shows the
    // second child and index 1 the first.
    if (bg->numChildren() < 2)
        return;
    bg->childAt(0)->setVisible(index % 2 == 1);
    bg->childAt(1)->setVisible(index % 2 == 0);
}

// Sets every part it names to shown or hidden, so nothing is left over from an earlier kind.
void UILobbyTableRowBase::setKind(Kind kind) {
    const bool isTournament = kind == Kind::Tournament;
    showAll({normalTableName.get(), blindIcon.get(), blindLabel.get(), coin.get(), buyInLabel.get()}, !isTournament);
    showAll({tourIcon.get(), tourName.get(), tourBuyin.get(), stateClip.get(), registeredLabel.get(),
             totalPlayersIcon.get(), totalPlayersLabel.get(), timeIcon.get(), timeLabel.get()},
            isTournament);
    quickJoinPlayerCountLabel->setVisible(kind == Kind::Configuration);
    playerCountLabel->setVisible(kind == Kind::RunningTable);
    // Only a running table holds a gauge; for the other kinds it goes back to its pool.
    playerCountLabel->showClip(kind == Kind::RunningTable);
    // A caller that wants no button has to hide it after this and before `showRegistrations`,
    // which gives the time text the freed room.
    joinButton->setVisible(true);
}

void UILobbyTableRowBase::showStakes(const QString& stake, const QString& buyIn) {
    blindLabel->setText(stake);
    // The stake must be written before this, because the coin's place depends on its text. A label
    // at 100 with 60 of text puts the coin at 200; a coin 30 wide then puts the buy-in at 236.
    coin->setX(endOfText(*blindLabel) + STAKE_TO_COIN);
    buyInLabel->setX(rightOf(*coin) + ICON_TO_TEXT);
    buyInLabel->setTextWidth(textEnd - buyInLabel->x());
    buyInLabel->setText(buyIn);
}

void UILobbyTableRowBase::showState(StateFrame frame) {
    // A skin whose clip lacks this frame shows no state at all, rather than keeping the previous
    // one.
    stateClip->setVisible(stateClip->hasFrameIndex(frame));
    if (stateClip->visible())
        stateClip->jumpToFrame(frame);
}

void UILobbyTableRowBase::showRegistrations(int count, bool withRegisteredMark) {
    registeredLabel->setVisible(withRegisteredMark);
    totalPlayersLabel->setText(numberText(count));
    // Without the mark, the icon takes the mark's place and the rest of the line moves left with
    // it. Each position below builds on the one before, so the order matters.
    totalPlayersIcon->setX(withRegisteredMark ? endOfText(*registeredLabel) + TEXT_TO_ICON : registeredLabel->x());
    totalPlayersLabel->setX(rightOf(*totalPlayersIcon) + ICON_TO_TEXT);
    timeIcon->setX(endOfText(*totalPlayersLabel) + TEXT_TO_ICON);
    timeLabel->setX(rightOf(*timeIcon) + ICON_TO_TEXT);
    // In a row of 1000, the time may run to 985 when the join button is hidden, and otherwise only
    // to `textEnd`.
    timeLabel->setTextWidth((joinButton->visible() ? textEnd : rowWidth - RIGHT_MARGIN) - timeLabel->x());
}

} // namespace vx

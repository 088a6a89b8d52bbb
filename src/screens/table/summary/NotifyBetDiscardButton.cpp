#include "screens/table/summary/NotifyBetDiscardButton.h"

#include "client/config/Language.h"
#include "client/model/TableData.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "screens/table/TableScreen.h"
#include "screens/table/summary/UISummaryForm.h"

namespace vx {

namespace {

/// Where the layout puts the text: beside the ring, and short of the right end.
constexpr double TEXT_LEFT = 52;
constexpr double TEXT_RIGHT = 16;

/// Turns that follow each other at a table differ in colour, so that the change catches the eye.
int frameOf(Turn turn) {
    return turn == Turn::Discard || turn == Turn::Dealer ? 1 : 0;
}

} // namespace

NotifyBetDiscardButton::NotifyBetDiscardButton() : VxButton(viewSettings("lobby_common/notify_bet_discard_button")) {}

std::shared_ptr<NotifyBetDiscardButton> NotifyBetDiscardButton::create(TableScreen& screen) {
    LobbyTeardown::add(&Pool<NotifyBetDiscardButton>::clear);
    auto button = Pool<NotifyBetDiscardButton>::take();
    button->screen = shared(&screen);
    button->mirror.emplace(*button, screen.status, [ring = button->roundTimer1.get()](std::optional<double> progress) {
        if (progress)
            ring->showProgress(*progress);
    });
    return button;
}

void NotifyBetDiscardButton::dispose(const std::shared_ptr<NotifyBetDiscardButton>& button) {
    button->compact = false;
    button->mirror.reset();
    button->screen.reset();
    button->roundTimer1->jumpToFrame(0);
    button->removeFromParent();
    Pool<NotifyBetDiscardButton>::give(button);
}

void NotifyBetDiscardButton::declareParts(PartBinder& parts) {
    VxButton::declareParts(parts);
    parts.bind("roundTimer1", roundTimer1);
}

void NotifyBetDiscardButton::built() {
    VxButton::built();
    setName("turnNotice");
    RemoveEvent();
    setScaleWhenDown(1);
    clickTap.connect(lifetime(), [this] {
        if (const auto shown = screen.lock())
            UISummaryForm::Obj().ChangeGameScreenByActorId(shown->tableActorId());
    });
}

void NotifyBetDiscardButton::inAction(Turn due) {
    turn = due;
    jumpToFrame(frameOf(due));
    showText();
}

void NotifyBetDiscardButton::setCompact(bool isCompact) {
    if (std::exchange(compact, isCompact) == isCompact)
        return;
    showText();
}

void NotifyBetDiscardButton::showText() {
    // The number leads, so the blank that a bracket after a word takes in most languages goes after it instead, and
    // none follows a full-width bracket.
    const QString table = Language::Obj().bracketed(BaseTableData::getCreatorId(gameScreen()->tableActorId()));
    const QString number = table.trimmed();
    setText(compact ? number : number + (table.startsWith(' ') ? " " : "") + TableStatus::textOf(*turn));
    // The face is a nine-slice in each frame, and the text's box runs from the ring to the right end.
    const double width = compact ? TEXT_LEFT + textWidth() + TEXT_RIGHT : layoutSize().width();
    const int shown = currentFrame();
    for (int frame = 0; frame < totalFrames(); ++frame) {
        jumpToFrame(frame);
        for (const auto& child : children()) {
            if (auto* face = dynamic_cast<UIImage*>(child.get()))
                face->setWidth(width);
        }
    }
    jumpToFrame(shown);
    setTextWidth(width - TEXT_LEFT - TEXT_RIGHT);
}

} // namespace vx

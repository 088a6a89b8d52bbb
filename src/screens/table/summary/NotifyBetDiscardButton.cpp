#include "screens/table/summary/NotifyBetDiscardButton.h"

#include "client/model/TableData.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "screens/table/TableScreen.h"
#include "screens/table/summary/UISummaryForm.h"

namespace vx {

namespace {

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
        if (screen)
            UISummaryForm::Obj().ChangeGameScreenByActorId(screen->tableActorId());
    });
}

void NotifyBetDiscardButton::inAction(Turn turn) {
    jumpToFrame(frameOf(turn));
    setText('(' + BaseTableData::getCreatorId(screen->tableActorId()) + ") " + TableStatus::textOf(turn));
}

} // namespace vx

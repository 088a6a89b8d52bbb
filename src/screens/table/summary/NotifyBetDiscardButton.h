#pragma once

#include "client/widgets/CountdownClips.h"
#include "client/widgets/VxButton.h"
#include "screens/table/TableStatus.h"
#include "screens/table/summary/CountDownMirror.h"

namespace vx {

class TableScreen;

/// The pooled notice of one table: what is due there and how much time is left. A tap shows the table.
class NotifyBetDiscardButton : public VxButton {
public:
    NotifyBetDiscardButton();

    static std::shared_ptr<NotifyBetDiscardButton> create(TableScreen& screen);
    static void dispose(const std::shared_ptr<NotifyBetDiscardButton>& button);

    /// Null while it waits in the pool.
    TableScreen* gameScreen() const { return screen.lock().get(); }
    void inAction(Turn turn);
    /// Short of room it names only the table, and its colour tells the kind of turn.
    void setCompact(bool compact);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void showText();

    Part<UIRoundTimerClip1> roundTimer1;
    std::optional<Turn> turn;
    bool compact = false;
    /// Not owned: the notices lie on the screen in front, which may be this one.
    std::weak_ptr<TableScreen> screen;
    std::optional<CountDownMirror> mirror;
};

} // namespace vx

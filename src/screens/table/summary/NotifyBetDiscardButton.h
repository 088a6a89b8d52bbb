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
    TableScreen* gameScreen() const { return screen.get(); }
    void inAction(Turn turn);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<UIRoundTimerClip1> roundTimer1;
    std::shared_ptr<TableScreen> screen;
    std::optional<CountDownMirror> mirror;
};

} // namespace vx

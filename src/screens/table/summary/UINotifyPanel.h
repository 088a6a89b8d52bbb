#pragma once

#include "client/widgets/LobbySingleton.h"
#include "engine/display/Sprite.h"

namespace vx {

class NotifyBetDiscardButton;
class TableScreen;

/// The turn notices: a stack of buttons at the right edge, one for each table that waits for the player's decision.
/// The table in front needs none.
class UINotifyPanel : public Sprite, public LobbySingleton<UINotifyPanel> {
public:
    /// Raises, changes or removes the table's notice, as its status says.
    void inAction(TableScreen& screen);
    /// To be called whenever another screen has come to the front.
    void refreshView();

private:
    /// In the order in which they were raised. Only those that are shown are children.
    std::vector<std::shared_ptr<NotifyBetDiscardButton>> buttons;
};

} // namespace vx

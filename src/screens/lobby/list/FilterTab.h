#pragma once

#include "client/widgets/VxButton.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

/// One of the two tabs above the table list. It has an off and an on frame for each game, and no pressed look.
class FilterTab : public VxButton {
public:
    using VxButton::VxButton;

    void show(LobbyId skin, bool on) { jumpToFrame(2 * gameFrameOf(skin) + (on ? 1 : 0)); }
    void setTabWidth(double width);

private:
    void built() override;
    void mouseDownTouchBeganHandler() override {}
    void mouseUpTouchEndedHandler() override {}
};

} // namespace vx

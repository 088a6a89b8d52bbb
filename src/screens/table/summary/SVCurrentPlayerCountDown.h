#pragma once

#include "client/widgets/CountdownClips.h"
#include "engine/layout/UIHolder.h"
#include "screens/table/summary/CountDownMirror.h"

namespace vx {

/// A bar that runs from full to empty.
class SVPlayerTimeBar : public UIAutoTickLabel {
public:
    explicit SVPlayerTimeBar(const UISettings& settings);
};

/// The time that is left for the player's turn, as a bar in its groove. Its layout is
/// `lobby_common/TCurrentPlayerCountDown`. It starts hidden.
class SVCurrentPlayerCountDown : public UIHolder {
public:
    using UIHolder::UIHolder;

    Part<SVPlayerTimeBar> playerTimeBar;

    /// From now on shows that table's count-down by itself. The status must last as long as this view's lifetime.
    void follow(TableStatus& status);

private:
    void declareParts(PartBinder& parts) override;
    void built() override { setVisible(false); }

    std::optional<CountDownMirror> mirror;
};

} // namespace vx

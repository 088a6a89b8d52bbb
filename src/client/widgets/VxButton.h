#pragma once

#include "engine/layout/UIButton.h"

namespace vx {

/// The client's button: it clicks when it is tapped.
class VxButton : public UIButton {
public:
    explicit VxButton(UISettings settings = {});

    /// For a button whose action makes a sound of its own.
    bool disableClickSound = false;

    /// True puts the click sound behind the listeners connected so far; false removes it.
    void setHasClickTapSound(bool hasSound);

protected:
    virtual void mouseClickHandler();

private:
    Lifetime clickSound;
};

} // namespace vx

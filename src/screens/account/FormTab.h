#pragma once

#include "client/widgets/VxButton.h"

namespace vx {

/// A tab of a form. It neither clicks nor gives way under the finger, so its look tells only whether it is open.
class FormTab : public VxButton {
public:
    using VxButton::VxButton;

    bool isOpen() const { return currentFrame() == OPEN; }
    void setOpen(bool open) { jumpToFrame(open ? OPEN : CLOSED); }

private:
    enum Look { CLOSED, OPEN };

    void built() override {
        VxButton::built();
        RemoveEvent();
    }
};

} // namespace vx

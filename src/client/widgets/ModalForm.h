#pragma once

#include "client/widgets/FormKeys.h"
#include "engine/display/Quad.h"
#include "engine/layout/UIHolder.h"

namespace vx {

/// A form that stands in the middle of the stage, over a dark layer that takes every touch meant for what lies below.
/// While it is open its parent keeps it alive. It can be shown again after it was closed.
class ModalForm : public UIHolder, public FormKeys {
public:
    using UIHolder::UIHolder;

    /// Takes the form off the display. A second call changes nothing.
    virtual void Close();
    bool isClosed() const { return parent() == nullptr; }

    /// Centres the form again after its size has changed.
    void adjustDarkLayer();

protected:
    void build() override;

    /// Puts the form on top of the container's children; null means the top layer.
    void showModal(double darkness, DisplayObjectContainer* container = nullptr);

    /// Ends when the form closes or is let go: for the timers and replies of one showing.
    Lifetime& whileOpen() { return showing; }

private:
    void centreOverDarkLayer(double darkness);

    std::shared_ptr<Quad> darkLayer;
    Lifetime showing;
};

} // namespace vx

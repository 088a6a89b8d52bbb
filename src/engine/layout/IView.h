#pragma once

namespace vx {

class IController;

/// The half of a form or row that shows things.
class IView {
public:
    virtual ~IView() = default;

    IController* controller() const { return controller_; }
    /// An override calls this one, then sets the view's texts.
    virtual void init(IController& controller) { controller_ = &controller; }
    /// Fits the view to the width of the stage.
    virtual void resize() = 0;

private:
    IController* controller_ = nullptr;
};

/// The half of a form or row that decides things. It makes and owns its view.
class IController {
public:
    virtual ~IController() = default;

    virtual IView& view() = 0;
    /// Hands itself to the view's `init` and connects the view's buttons.
    virtual void init() = 0;
};

} // namespace vx

#pragma once

namespace vx {

/// Something that is told when it becomes active and when it is left, such as a screen.
class IState {
public:
    virtual ~IState() = default;

    virtual void enter() = 0;
    virtual void exit() = 0;
};

} // namespace vx

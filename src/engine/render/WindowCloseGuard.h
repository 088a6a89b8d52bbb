#pragma once

#include <functional>

namespace vx {

/// Decides whether the window closes when the player or the desktop asks it to. The app puts one in the `Runtime`;
/// without one the window closes at once. A signal that ends the program asks nobody.
class IWindowCloseGuard {
public:
    virtual ~IWindowCloseGuard() = default;

    /// True lets the window close now. False keeps it open; `closeAfterAll` then closes it, unasked, whenever the guard
    /// has its answer.
    virtual bool mayClose(std::function<void()> closeAfterAll) = 0;
};

} // namespace vx

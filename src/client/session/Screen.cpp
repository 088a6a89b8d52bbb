/*
 * Hands messages to the handlers registered for their codes, and runs at most one sub-state inside
 * a screen.
 */
#include "client/session/Screen.h"

namespace vx {

void Screen::exit() {
    if (state)
        state->exit();
}

void Screen::changeState(std::shared_ptr<Screen> next) {
    if (state)
        state->exit();
    state = std::move(next);
    if (state)
        state->enter();
}

bool Screen::handles(const Message& message) const {
    const auto found = handlers.find(message.code);
    // An entry outlasts its listeners, so finding one is not enough.
    return found != handlers.end() && found->second.hasListeners();
}

void Screen::handle(const Message& message) {
    if (const auto found = handlers.find(message.code); found != handlers.end())
        found->second(message);
}

} // namespace vx

#pragma once

#include "engine/base/Callback.h"

#include <algorithm>

namespace vx {

/// A typed event. Listeners run in the order in which they connected. One that connects during a dispatch waits for the
/// next; one whose lifetime ends during a dispatch is skipped. A listener may destroy the signal.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    /// The listener may take all of the arguments or none.
    template <typename Function>
    Connection connect(Lifetime& lifetime, Function listener) {
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        return listeners.emplace_back(lifetime, std::move(listener)).connection();
    }

    void operator()(const Args&... args) const {
        if (listeners.empty())
            return;
        const auto snapshot = listeners;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

    bool hasListeners() const {
        return std::ranges::any_of(listeners, [](const Listener& each) { return bool(each); });
    }

    void removeAll() {
        for (const Listener& listener : std::exchange(listeners, {}))
            listener.cancel();
    }

private:
    using Listener = Callback<const Args&...>;

    std::vector<Listener> listeners;
};

} // namespace vx

#pragma once

#include "engine/base/Lifetime.h"

#include <concepts>
#include <utility>

namespace vx {

/// A closure tied to a lifetime: calling it does nothing once that has ended. Copies share the one closure.
/// Store a `Callback`, never a bare `std::function`, wherever the caller may outlive the one who is called.
template <typename... Args>
class Callback {
public:
    Callback() = default;

    /// The function may take all of the arguments or none. An empty `std::function` gives a silent callback.
    template <typename Function>
        requires std::invocable<Function&, Args...> || std::invocable<Function&>
    Callback(Lifetime& lifetime, Function function) {
        Closure closure = adapt(std::move(function));
        if (!closure)
            return;
        slot = std::make_shared<Slot>(std::move(closure));
        lifetime.adopt(slot);
    }

    void operator()(Args... args) const {
        // The copy keeps the closure alive even if it ends its own lifetime.
        if (const auto running = slot ? slot->closure : nullptr)
            (*running)(std::forward<Args>(args)...);
    }

    /// Calls the closure for the last time. It already counts as ended while it runs.
    void callOnce(Args... args) const {
        if (const auto running = slot ? std::exchange(slot->closure, nullptr) : nullptr)
            (*running)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return slot && slot->isActive(); }
    Connection connection() const { return Connection(slot); }
    void cancel() const { connection().cancel(); }

private:
    using Closure = std::function<void(Args...)>;

    struct Slot final : detail::Binding {
        explicit Slot(Closure function) : closure(std::make_shared<Closure>(std::move(function))) {}
        bool isActive() const override { return closure != nullptr; }
        void release() override { closure.reset(); }

        std::shared_ptr<Closure> closure;
    };

    template <typename Function>
    static Closure adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            return function;
        } else {
            // An empty function must stay empty here, or the wrapper would throw when it is called.
            if constexpr (std::constructible_from<bool, Function&>)
                if (!static_cast<bool>(function))
                    return {};
            return [function = std::move(function)](const auto&...) mutable { function(); };
        }
    }

    std::shared_ptr<Slot> slot;
};

} // namespace vx

#pragma once

#include "engine/base/Runtime.h"

#include <algorithm>

namespace vx {

/// Keeps released objects of one class for reuse; the one released last is taken first. A pooled class registers what
/// belongs to one use with a `Lifetime` of its own, and ends that before it gives itself back.
template <typename T>
class Pool {
public:
    /// A released object, or else a new one made from the arguments.
    template <typename... Args>
    static std::shared_ptr<T> take(Args&&... args) {
        auto& released = Runtime::get<Pool>().released;
        if (released.empty())
            return make<T>(std::forward<Args>(args)...);
        auto object = std::move(released.back());
        released.pop_back();
        return object;
    }

    /// Giving an object back twice keeps it once.
    static void give(std::shared_ptr<T> object) {
        auto& released = Runtime::get<Pool>().released;
        if (object && std::ranges::find(released, object) == released.end())
            released.push_back(std::move(object));
    }

    static void clear() { Runtime::drop<Pool>(); }

private:
    std::vector<std::shared_ptr<T>> released;
};

} // namespace vx

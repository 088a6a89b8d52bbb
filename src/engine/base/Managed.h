#pragma once

#include "engine/base/Lifetime.h"

#include <concepts>
#include <utility>

namespace vx {

/// The base of whatever may be let go in the middle of its own handler: display objects, forms, sockets.
/// Such an object is made by `make<T>()` and held by `shared_ptr`. When its last holder lets go, its lifetime ends at
/// once, and it is destroyed only after the running event.
class Managed : public std::enable_shared_from_this<Managed> {
public:
    Managed(const Managed&) = delete;
    Managed& operator=(const Managed&) = delete;
    virtual ~Managed();

    Lifetime& lifetime() { return ownLifetime; }

    /// How many managed objects exist, for finding leaks.
    static int liveCount();

protected:
    Managed();

    /// The second half of construction: virtual calls and `shared(this)` work here. An override calls its base's first.
    virtual void build() {}

private:
    template <std::derived_from<Managed> T, typename... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    static void retire(Managed* object);

    Lifetime ownLifetime;
};

template <std::derived_from<Managed> T, typename... Args>
std::shared_ptr<T> make(Args&&... args) {
    std::shared_ptr<T> object(new T(std::forward<Args>(args)...), &Managed::retire);
    static_cast<Managed&>(*object).build();
    return object;
}

/// A further hold on a managed object; null for null, and for an object that was let go and awaits its destruction.
template <std::derived_from<Managed> T>
std::shared_ptr<T> shared(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

} // namespace vx

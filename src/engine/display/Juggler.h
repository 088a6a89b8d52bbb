#pragma once

#include "engine/base/Managed.h"

#include <unordered_map>

namespace vx {

/// Something that moves on with each display frame.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Advances the objects that were added to it once a frame, in the order of adding. It does not own them.
class Juggler {
public:
    static Juggler& Obj();

    /// Advances the object until it is removed or the lifetime ends. An object added twice stays added once.
    void add(Lifetime& lifetime, Animatable& object);
    /// The same for the length of the object's own lifetime.
    template <std::derived_from<Managed> T>
    void add(T& object) {
        add(object.lifetime(), object);
    }

    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;

private:
    std::unordered_map<const Animatable*, Connection> members;
};

} // namespace vx

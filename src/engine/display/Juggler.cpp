/*
 * Gives each added object a frame callback of the Clock and keeps its connection under the
 * object's address.
 */
#include "engine/display/Juggler.h"

#include "engine/base/Clock.h"
#include "engine/base/Runtime.h"

namespace vx {

Juggler& Juggler::Obj() {
    return Runtime::get<Juggler>();
}

void Juggler::add(Lifetime& lifetime, Animatable& object) {
    if (contains(object))
        return;
    // A connection that ends with its lifetime leaves its entry behind, so dead ones are swept at
    // the next add.
    std::erase_if(members, [](const auto& member) { return !member.second.isActive(); });
    members[&object] = Clock::Obj().everyFrame(lifetime, [&object](double seconds) { object.advanceTime(seconds); });
}

void Juggler::remove(const Animatable& object) {
    if (auto member = members.extract(&object))
        member.mapped().cancel();
}

bool Juggler::contains(const Animatable& object) const {
    const auto member = members.find(&object);
    return member != members.end() && member->second.isActive();
}

} // namespace vx

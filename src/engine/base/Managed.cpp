#include "engine/base/Managed.h"

#include "engine/base/Guard.h"

namespace vx {

namespace {

int liveObjects = 0;

} // namespace

Managed::Managed() {
    ++liveObjects;
}

Managed::~Managed() {
    --liveObjects;
}

int Managed::liveCount() {
    return liveObjects;
}

void Managed::retire(Managed* object) {
    object->ownLifetime.end();
    destroyBetweenEvents([object] { delete object; });
}

} // namespace vx

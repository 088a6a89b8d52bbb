#include "engine/base/Lifetime.h"

#include <algorithm>
#include <utility>

namespace vx {

namespace {

bool isLive(const std::weak_ptr<detail::Binding>& binding) {
    const auto held = binding.lock();
    return held && held->isActive();
}

} // namespace

void Lifetime::end() {
    // Releasing a closure runs destructors, which may register with this lifetime or destroy its owner.
    const auto ended = std::exchange(bindings, {});
    const auto due = std::exchange(cleanUps, {});
    for (const auto& binding : ended)
        Connection(binding).cancel();
    std::for_each(due.rbegin(), due.rend(), [](const auto& cleanUp) { cleanUp(); });
}

bool Lifetime::isInUse() const {
    return std::ranges::any_of(bindings, isLive);
}

void Lifetime::onEnd(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void Lifetime::adopt(const std::shared_ptr<detail::Binding>& binding) {
    // Sweeping only when the list would grow keeps a long-lived owner small at a constant cost per timer.
    if (bindings.size() == bindings.capacity()) {
        std::erase_if(bindings, std::not_fn(isLive));
        bindings.reserve(2 * bindings.size());
    }
    bindings.push_back(binding);
}

bool Connection::isActive() const {
    return isLive(binding);
}

void Connection::cancel() {
    if (const auto held = std::exchange(binding, {}).lock())
        held->release();
}

} // namespace vx

/*
 * Keeps waiting visitors in order of arrival, each with its own deadline. A visitor goes by
 * leaving, by running out of time or by being the oldest when a newcomer needs its place; the last
 * two share one path.
 */
#include "practice-server/core/WaitingRoom.h"

#include "engine/base/Debug.h"

namespace vx::practice {

void WaitingRoom::enter(const void* visitor, std::function<void()> sendAway) {
    if (isWaiting(visitor))
        return;
    // The check for an empty list matters with a capacity of zero, when there is nobody to
    // dismiss.
    if (visitors.size() >= capacity && !visitors.empty())
        dismiss(visitors.begin(),
                QString("Closing the oldest of %1 connections that have not %2").arg(size()).arg(awaited));
    Visitor& entered = visitors.emplace_back(visitor, std::move(sendAway));
    clock.after(entered.deadline, patience, [this, visitor] {
        const auto seconds = std::chrono::round<std::chrono::seconds>(patience).count();
        dismiss(find(visitor), QString("Closing a connection that has not %1 within %2 s").arg(awaited).arg(seconds));
    });
}

void WaitingRoom::leave(const void* visitor) {
    const auto found = find(visitor);
    if (found != visitors.end())
        visitors.erase(found);
}

WaitingRoom::Visitors::const_iterator WaitingRoom::find(const void* visitor) const {
    return std::ranges::find(visitors, visitor, &Visitor::key);
}

void WaitingRoom::dismiss(Visitors::const_iterator visitor, const QString& reason) {
    // Copied because erasing destroys the original. The call comes last, since it may lead back to
    // leave(), which then finds nothing.
    const std::function<void()> sendAway = visitor->sendAway;
    visitors.erase(visitor);
    Debug::report(reason);
    sendAway();
}

} // namespace vx::practice

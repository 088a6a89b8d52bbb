#pragma once

#include "engine/base/Clock.h"

#include <list>

namespace vx::practice {

/// The connections that have yet to do what they came for, such as log in or finish a request. Each may wait only so
/// long, and only so many wait at once: a newcomer to a full room sends away the one that has waited longest. Idle
/// connections can thus slow a newcomer down but never lock it out. The room closes nothing itself; it asks the
/// connection's owner to.
class WaitingRoom {
public:
    /// What the visitors wait to have done is for the log: "logged in" gives "… has not logged in within 60 s".
    WaitingRoom(Clock& clock, std::size_t capacity, Seconds patience, QString awaited)
        : clock(clock), capacity(capacity), patience(patience), awaited(std::move(awaited)) {}
    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

    /// Starts the visitor's wait, unless it waits already: then it keeps its place and its deadline. `sendAway` is
    /// called once at most, when the wait ends in either way, and after the visitor has left the room. A visitor has to
    /// leave before it goes.
    void enter(const void* visitor, std::function<void()> sendAway);
    /// Ends the visitor's wait, if it waits.
    void leave(const void* visitor);

    bool isWaiting(const void* visitor) const { return find(visitor) != visitors.end(); }
    std::size_t size() const { return visitors.size(); }

private:
    struct Visitor {
        const void* key;
        std::function<void()> sendAway;
        Lifetime deadline;
    };
    using Visitors = std::list<Visitor>;

    Visitors::const_iterator find(const void* visitor) const;
    void dismiss(Visitors::const_iterator visitor, const QString& reason);

    Clock& clock;
    std::size_t capacity;
    Seconds patience;
    QString awaited;
    /// The longest waiting first.
    Visitors visitors;
};

} // namespace vx::practice

#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace vx {

// The shell may give the client less memory than the machine has, as `ulimit -v` does. Qt, fontconfig and GLib do not
// all survive an allocation that fails, so the client keeps well clear of the limit, and below a certain size it does
// not start at all.

/// Called first thing, before any thread exists. Returns why the client cannot run under the limits it was given, or
/// nothing.
std::optional<QString> prepareForTheMemoryLimit();

/// Qt waits for threads of its own that it makes on first use, for ever when the system could not make one: the one
/// that carries D-Bus, and those of its pool, to which its drawing hands large pictures. So they are all made once the
/// QGuiApplication exists, the one of D-Bus first, and those of the pool stay.
enum class QtThreads {
    Started,
    /// Not all of the pool's: it still works, but at the end it would wait for those that never started.
    StartedSome,
    /// Too few for the client to run.
    Missing,
};

/// Qt's threads, of which the pool's first connects to D-Bus and makes the others, so that the window's thread waits
/// neither for the session bus nor for the system to schedule each of them.
class QtThreadStart {
public:
    /// Makes them, or finds at once that the system has no room for them.
    QtThreadStart();

    /// Whether the system had no room for them at all.
    bool hasNoRoom() const { return known == QtThreads::Missing; }

    /// Waits the first time, for a while, until each has run; after that each that has not counts as missing.
    QtThreads outcome();

private:
    struct Progress;
    std::shared_ptr<Progress> progress;
    std::optional<QtThreads> known;
};

/// What the client says when it has run out of memory.
QString lackOfMemory();

} // namespace vx

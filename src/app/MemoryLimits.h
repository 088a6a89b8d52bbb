#pragma once

#include <QString>

#include <optional>

namespace vx {

// A session may give the client less memory than the machine has, as `ulimit -v` does. Qt, fontconfig and GLib do not
// all survive an allocation that fails, so the client keeps well clear of the limit, and below a certain size it does
// not start at all.

/// Called first thing, before any thread exists. Returns why the client cannot run in this session, or nothing.
std::optional<QString> prepareForTheMemoryLimit();

/// Qt's drawing hands a large picture to the threads of its pool and waits for them, for ever when the system could
/// not make one. So they are all made once the QGuiApplication exists, and stay. False when not one could be made.
bool startDrawingThreads();

/// What the client says when it has run out of memory.
QString lackOfMemory();

} // namespace vx

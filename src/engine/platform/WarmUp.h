#pragma once

#include <thread>

namespace vx {

/// Reads the system's font configuration and its list of fonts on a thread of its own while the window's thread gets
/// the first screen ready, which would otherwise wait for both before its first text. Qt guards its font database
/// with a lock, so either thread may come first. Made once the QGuiApplication exists.
class WarmUp {
public:
    WarmUp();

private:
    std::jthread thread;
};

} // namespace vx

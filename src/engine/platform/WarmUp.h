#pragma once

#include <future>

namespace vx {

/// Reads the system's font configuration and its list of fonts on a thread of its own while the window's thread gets
/// the first screen ready, which would otherwise wait for both before its first text. Qt guards its font database
/// with a lock, so either thread may come first. Made once the QGuiApplication exists. Where no thread can be had, the
/// window's thread reads them when it first needs them.
class WarmUp {
public:
    WarmUp();

private:
    std::future<void> readingFonts;
};

} // namespace vx

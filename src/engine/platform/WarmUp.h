#pragma once

#include <future>

namespace vx {

/// Reads the system's fonts on a thread of its own while the window's thread gets the first screen ready, which would
/// otherwise wait for them before its first text: fontconfig's configuration and caches from the start of the
/// program, and Qt's list of families once the QGuiApplication exists. Qt guards its font database with a lock, so
/// either thread may come first. Where no thread can be had, the window's thread reads them when it first needs them.
class WarmUp {
public:
    /// Made before the QGuiApplication, once the environment no longer changes: fontconfig reads it.
    WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;
    ~WarmUp();

    /// Goes on to Qt's list of families, now that the QGuiApplication exists. The result waits for the reading when it
    /// goes, and so must go before the QGuiApplication.
    [[nodiscard]] std::future<void> readFamilies();

private:
    std::promise<bool> applicationExists;
    std::future<void> reading;
};

} // namespace vx

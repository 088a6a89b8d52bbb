#pragma once

#include <future>
#include <thread>

namespace vx {

/// Reads the system's font configuration and its list of fonts on a thread of its own while the window's thread gets
/// the first screen ready, which would otherwise wait for both before its first text. The configuration needs no Qt,
/// so the thread starts on it before the QGuiApplication exists; Qt's font database, which it fills next, guards
/// itself with a lock, so either thread may come first.
class WarmUp {
public:
    WarmUp();
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    /// Once the QGuiApplication exists. Call `finish` before it goes.
    void fillFontDatabase();
    void finish();

private:
    std::promise<bool> applicationMade;
    bool isAnswered = false;
    std::jthread thread;
};

} // namespace vx

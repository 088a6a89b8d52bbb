#pragma once

#include <QSocketNotifier>

#include <array>
#include <memory>

namespace vx {

/// While it exists, SIGTERM and SIGINT leave the event loop, so that the program ends as when its window is closed.
/// A program that has not ended a few seconds later ends by the signal itself.
class TerminationSignals {
public:
    TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();

private:
    std::array<int, 2> ends{};
    std::unique_ptr<QSocketNotifier> notifier;
};

} // namespace vx

#pragma once

#include "engine/base/Signal.h"

#include <QString>

#include <stdexcept>

namespace vx {

/// The one exception type that the client throws itself.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Runs one event. Every entry from Qt's event loop passes through here: a failure is reported and goes no further,
/// and when the outermost event ends, the objects that were let go during it are destroyed.
void guarded(const std::function<void()>& event) noexcept;

/// Tells the log, and any test that listens, of a failure that was caught.
void reportFailure(const QString& description) noexcept;
Signal<QString>& failureReported();
/// Told, after the report, that an event failed for want of memory and left what it was doing half done.
Signal<>& allocationFailed();

/// Puts off a destruction until no event is running.
void destroyBetweenEvents(std::function<void()> destroy);

/// Carries out the destructions that were put off, unless an event is running.
void collectGarbage() noexcept;

} // namespace vx

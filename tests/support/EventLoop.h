#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace vx {

/// Runs Qt's event loop for a span of real time.
inline void runEventsFor(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, [&] { loop.quit(); });
    loop.exec();
}

/// Runs Qt's event loop until the condition holds, and tells whether it did. The limit is only for a test that fails.
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    for (const QDeadlineTimer deadline(limit); !condition(); runEventsFor(std::chrono::milliseconds(2))) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace vx

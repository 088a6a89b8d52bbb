#pragma once

#include "engine/base/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vx {

/// The device's clock, driven by Qt's event loop through a single timer.
class SystemClock final : public Clock {
public:
    SystemClock();

    qint64 epochMs() const override;

private:
    Ticks ticks() const override;
    void scheduleChanged() override;

    QElapsedTimer stopwatch;
    QTimer alarm;
    std::optional<Ticks> alarmDue;
};

} // namespace vx

#pragma once

#include "engine/base/Debug.h"

namespace vx {

/// Collects what would go to stderr. Make it a member of the fixture, after the `Runtime`.
struct LogCapture {
    LogCapture() {
        Debug::setOutput([this](const QString& line) { lines.append(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Debug::setOutput({}); }

    /// All lines as one text, for `HasSubstr`.
    std::string text() const { return lines.join(u'\n').toStdString(); }

    QStringList lines;
};

} // namespace vx

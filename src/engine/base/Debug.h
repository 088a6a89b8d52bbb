#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

#include <exception>
#include <functional>

namespace vx {

/// The debug switch and its log. Every line passes through Secrets::redact on its way out.
///
/// Test `Debug::DEBUG()` before building a text, so that a normal run formats nothing.
class Debug {
public:
    enum class Timestamp { With, Without };
    using Output = std::function<void(const QString& line)>;

    /// Whether the switch is on. Once turned on it stays on for the rest of the run.
    static bool DEBUG();
    static void turnOn();

    /// Writes a line while the switch is on.
    static void log(const QString& text, Timestamp timestamp = Timestamp::With);
    static void handleError(const QString& message);
    static void handleError(const QString& message, const std::exception& error);

    /// Writes a line whatever the switch says. For what stops the client from working, such as a broken package file.
    static void report(const QString& text);

    /// Renders a value as indented text into the first element of `output`, or into the log when there is none.
    static void debugObject(const QJsonValue& object, int level = 1, QStringList* output = nullptr);
    static bool hasNoChildProperty(const QJsonValue& value);

    static QString now();
    /// "07/03/2016 09:05:04" in local time.
    static QString formatDateTime(const QDateTime& time, bool withGMT = false);

    /// Sends the lines elsewhere than to stderr for the rest of the run.
    static void setOutput(Output output);
};

} // namespace vx

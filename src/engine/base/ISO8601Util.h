#pragma once

#include <QDateTime>
#include <QString>

namespace vx {

/// Reads the server's date texts and writes ISO 8601 texts, all in UTC. An invalid QDateTime stands for "no date".
class ISO8601Util {
public:
    /// Reads "2015-08-17T15:06:00.000+08:00" to the whole second. Without `adjustTimezone` the offset is left aside,
    /// so that the UTC formatters show the server's own time of day.
    static QDateTime parseDateTimeString(const QString& text, bool adjustTimezone = true);

    /// `date` (the present moment when none is given) moved to the day "YYYYMMDD".
    static QDateTime parseBasicDate(const QString& text, const QDateTime& date = {});
    /// `date` (the present moment when none is given) moved to the time "hhmmss".
    static QDateTime parseBasicTime(const QString& text, const QDateTime& date = {});

    static QString formatExtendedDateTime(const QDateTime& date);
    static QString formatBasicDateTime(const QDateTime& date);
    static QString formatExtendedDate(const QDateTime& date);
    static QString formatBasicDate(const QDateTime& date);
    static QString formatExtendedTime(const QDateTime& date);
    static QString formatBasicTime(const QDateTime& date);
};

} // namespace vx

#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace vx {

/// The date and time texts that the player sees, in the device's local time. An invalid QDateTime stands for "no date"
/// and is written as the empty text.
class DateUtils {
public:
    static constexpr std::array<const char*, 12> months{"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    static constexpr const char* GMT_SUFFIX = " (GMT+8)";

    /// "07/03/16 09:05:04"
    static QString formatDateTime(const QDateTime& time, bool withGMT = false);
    /// "07/03/16 09:05"
    static QString formatDateHourMinute(const QDateTime& time);
    /// "2016-03-07"
    static QString formatCalendarDate(const QDateTime& time);
    /// "16-03-07T09:05:04"
    static QString formatServerDate(const QDateTime& time);
    /// "09:05:04"
    static QString formatHourMinuteSecond(const QDateTime& time);
    /// "25:30"; the hours do not wrap.
    static QString getHourMinute(qint64 secondsSinceMidnight);
    /// "2 Days 00:00:00", and "00:00:00" once the time is up.
    static QString formatCountdownTimestamp(double milliseconds, const QString& dayStr = "Day",
                                            const QString& daysStr = "Days");
    /// "Just now", "3 hours ago", "Yesterday at 9:05", "7 March 2016 at 9:05"
    static QString formatRelativeDateTime(const QDateTime& date);

    /// `target` (the present moment when none is given) moved to the day "2016-03-07". Month and day are clamped.
    static QDateTime parseDate(const QString& text, const QDateTime& target = {});
    /// Reads "2016-03-07 09:05:04Z" anywhere in the text.
    static QDateTime parseUTCDate(const QString& text);

    /// Months count from 0; any other month has 0 days.
    static int getNumberOfDaysInMonth(int month, int year);
    static bool isSameDay(const QDateTime& first, const QDateTime& second);
    static QDateTime getTimestampFromTodayHourMinute(int hours, int minutes);

    static QString formatDoubleDigit(qint64 number);
};

} // namespace vx

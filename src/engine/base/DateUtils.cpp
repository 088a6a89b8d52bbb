#include "engine/base/DateUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/ISO8601Util.h"
#include "engine/base/Utils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr qint64 MINUTE = 60;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;
constexpr qint64 JUST_NOW_MINUTES = 10;
constexpr int MONTH_COUNT = static_cast<int>(DateUtils::months.size());
constexpr int YEARS_PER_CENTURY = 100;
constexpr int PRESENT_CENTURY = 2000;
constexpr int LAST_YEAR = 9999;

// Far beyond any real count-down, and small enough to convert to an integer.
constexpr double LONGEST_COUNTDOWN_MS = 1e15;

QString formatLocal(const QDateTime& time, QStringView format) {
    return time.toLocalTime().toString(format);
}

/// The day with its short year, which has no leading zero, and then the time of day.
QString formatShortDate(const QDateTime& time, QStringView timeFormat) {
    if (!time.isValid())
        return {};
    const int year = time.toLocalTime().date().year() % YEARS_PER_CENTURY;
    return formatLocal(time, u"dd/MM/") + QString::number(year) + u' ' + formatLocal(time, timeFormat);
}

QString formatElapsed(qint64 seconds) {
    if (seconds >= HOUR)
        return QString::number(seconds / HOUR) + (seconds / HOUR == 1 ? " hour ago" : " hours ago");
    if (seconds / MINUTE > JUST_NOW_MINUTES)
        return QString::number(seconds / MINUTE) + " minutes ago";
    return "Just now";
}

} // namespace

QString DateUtils::formatDateTime(const QDateTime& time, bool withGMT) {
    const QString text = formatShortDate(time, u"HH:mm:ss");
    return withGMT && time.isValid() ? text + GMT_SUFFIX : text;
}

QString DateUtils::formatDateHourMinute(const QDateTime& time) {
    return formatShortDate(time, u"HH:mm");
}

QString DateUtils::formatCalendarDate(const QDateTime& time) {
    return formatLocal(time, u"yyyy-MM-dd");
}

QString DateUtils::formatServerDate(const QDateTime& time) {
    return formatLocal(time, u"yy-MM-dd'T'HH:mm:ss");
}

QString DateUtils::formatHourMinuteSecond(const QDateTime& time) {
    return formatLocal(time, u"HH:mm:ss");
}

QString DateUtils::getHourMinute(qint64 secondsSinceMidnight) {
    return formatDoubleDigit(secondsSinceMidnight / HOUR) + u':' +
           formatDoubleDigit(secondsSinceMidnight % HOUR / MINUTE);
}

QString DateUtils::formatCountdownTimestamp(double milliseconds, const QString& dayStr, const QString& daysStr) {
    const auto seconds =
        milliseconds > 0 ? static_cast<qint64>(std::min(milliseconds, LONGEST_COUNTDOWN_MS) / 1000) : 0;
    const qint64 days = seconds / DAY;
    const QString daysText =
        days > 0 ? QString::number(days) + u' ' + (days == 1 ? dayStr : daysStr) + u' ' : QString();
    return daysText + getHourMinute(seconds % DAY) + u':' + formatDoubleDigit(seconds % MINUTE);
}

QString DateUtils::formatRelativeDateTime(const QDateTime& date) {
    if (!date.isValid())
        return {};
    const QDateTime present = Clock::Obj().now();
    const QDate day = date.toLocalTime().date();
    if (day == present.date())
        return formatElapsed(date.secsTo(present));

    const QString atTime = " at " + formatLocal(date, u"H:mm");
    if (day.daysTo(present.date()) == 1)
        return "Yesterday" + atTime;
    const QString year = day.year() == present.date().year() ? QString() : u' ' + QString::number(day.year());
    return QString::number(day.day()) + u' ' + months.at(static_cast<size_t>(day.month() - 1)) + year + atTime;
}

QDateTime DateUtils::parseDate(const QString& text, const QDateTime& target) {
    static const QRegularExpression pattern(R"((\d+)-(\d+)-(\d+))");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};

    int year = match.captured(1).toInt();
    if (year > LAST_YEAR)
        return {};
    if (year < YEARS_PER_CENTURY)
        year += PRESENT_CENTURY;
    const int month = std::clamp(match.captured(2).toInt(), 1, MONTH_COUNT);
    const int day = std::clamp(match.captured(3).toInt(), 1, getNumberOfDaysInMonth(month - 1, year));

    const QTime timeOfDay = (target.isValid() ? target.toLocalTime() : Clock::Obj().now()).time();
    // Going through the epoch moves a time that the change to summer time skips to one that exists.
    return QDateTime::fromMSecsSinceEpoch(QDateTime(QDate(year, month, day), timeOfDay).toMSecsSinceEpoch());
}

QDateTime DateUtils::parseUTCDate(const QString& text) {
    static const QRegularExpression pattern(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ)");
    return ISO8601Util::parseDateTimeString(pattern.match(text).captured().replace(u' ', u'T'));
}

int DateUtils::getNumberOfDaysInMonth(int month, int year) {
    return month >= 0 && month < MONTH_COUNT ? QDate(year, month + 1, 1).daysInMonth() : 0;
}

bool DateUtils::isSameDay(const QDateTime& first, const QDateTime& second) {
    return first.toLocalTime().date() == second.toLocalTime().date();
}

QDateTime DateUtils::getTimestampFromTodayHourMinute(int hours, int minutes) {
    return {Clock::Obj().now().date(), QTime(hours, minutes)};
}

QString DateUtils::formatDoubleDigit(qint64 number) {
    return Utils::zeroPad(number, 2);
}

} // namespace vx

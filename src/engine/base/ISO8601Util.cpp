#include "engine/base/ISO8601Util.h"

#include "engine/base/Clock.h"

#include <QRegularExpression>

namespace vx {
namespace {

constexpr qsizetype BASIC_DATE_LENGTH = 8;

QDate readBasicDate(const QString& text) {
    static const QRegularExpression pattern(R"(^(\d{4})(\d\d)(\d\d))");
    const QRegularExpressionMatch match = pattern.match(text);
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

QTime readBasicTime(const QString& text) {
    static const QRegularExpression pattern(R"(^(\d\d)(\d\d)(\d\d))");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

int offsetInSeconds(const QString& text) {
    static const QRegularExpression pattern(R"(T.*([+-])(\d\d):?(\d\d)?$)");
    const QRegularExpressionMatch match = pattern.match(text);
    const int seconds = (match.captured(2).toInt() * 60 + match.captured(3).toInt()) * 60;
    return match.captured(1) == "-" ? -seconds : seconds;
}

QDateTime utcMoment(QDate date, QTime time) {
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

QDateTime utcOrNow(const QDateTime& date) {
    return (date.isValid() ? date : Clock::Obj().now()).toUTC();
}

QString formatUtc(const QDateTime& date, QStringView format) {
    return date.toUTC().toString(format);
}

} // namespace

QDateTime ISO8601Util::parseDateTimeString(const QString& text, bool adjustTimezone) {
    static const QRegularExpression separators("[-:TZ]");
    const QString digits = QString(text).remove(separators);
    const QDateTime wallClock = utcMoment(readBasicDate(digits), readBasicTime(digits.mid(BASIC_DATE_LENGTH)));
    return adjustTimezone ? wallClock.addSecs(-offsetInSeconds(text)) : wallClock;
}

QDateTime ISO8601Util::parseBasicDate(const QString& text, const QDateTime& date) {
    return utcMoment(readBasicDate(text), utcOrNow(date).time());
}

QDateTime ISO8601Util::parseBasicTime(const QString& text, const QDateTime& date) {
    return utcMoment(utcOrNow(date).date(), readBasicTime(text));
}

QString ISO8601Util::formatExtendedDateTime(const QDateTime& date) {
    return formatUtc(date, u"yyyy-MM-dd'T'HH:mm:ss'Z'");
}

QString ISO8601Util::formatBasicDateTime(const QDateTime& date) {
    return formatUtc(date, u"yyyyMMdd'T'HHmmss'Z'");
}

QString ISO8601Util::formatExtendedDate(const QDateTime& date) {
    return formatUtc(date, u"yyyy-MM-dd");
}

QString ISO8601Util::formatBasicDate(const QDateTime& date) {
    return formatUtc(date, u"yyyyMMdd");
}

QString ISO8601Util::formatExtendedTime(const QDateTime& date) {
    return formatUtc(date, u"HH:mm:ss");
}

QString ISO8601Util::formatBasicTime(const QDateTime& date) {
    return formatUtc(date, u"HHmmss");
}

} // namespace vx

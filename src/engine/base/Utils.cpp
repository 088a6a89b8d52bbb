/*
 * Stateless helpers for angles, random numbers, padding, trimming and list lookup, and a check for
 * a time zone in front of the general date parser.
 */
#include "engine/base/Utils.h"

#include "engine/base/Guard.h"
#include "engine/base/ISO8601Util.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtMath>

namespace vx {

double Utils::degFromRad(double radians) {
    return qRadiansToDegrees(radians);
}

double Utils::radFromDeg(double degrees) {
    return qDegreesToRadians(degrees);
}

int Utils::randomInRange(int min, int max) {
    // Counted in double, as the span of two ints may not fit an int. For 1 to 6 the count is 6;
    // the random factor stays below 1, so floor gives 0 to 5 and the result 1 to 6.
    const double count = static_cast<double>(max) - min + 1;
    return static_cast<int>(std::floor(QRandomGenerator::global()->generateDouble() * count) + min);
}

double Utils::randomInRangeFloat(double min, double max) {
    constexpr double HUNDREDTHS = 100;
    // Draws whole hundredths: 0.25 to 0.5 becomes 25 to 50, and a draw of 37 gives 0.37.
    return randomInRange(qRound(min * HUNDREDTHS), qRound(max * HUNDREDTHS)) / HUNDREDTHS;
}

QString Utils::trimWhitespace(const QString& text) {
    // QString::trimmed would also take the no-break and ideographic spaces that a translator put there on purpose.
    const QLatin1StringView whiteSpace(" \t\n\r\f");
    QStringView rest(text);
    while (!rest.isEmpty() && whiteSpace.contains(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && whiteSpace.contains(rest.back()))
        rest.chop(1);
    return rest.toString();
}

int Utils::indexOfString(const QString& item, const QStringList& list) {
    return static_cast<int>(list.indexOf(item));
}

QString Utils::zeroPad(qint64 number, int width) {
    // A number longer than the width keeps all its digits: with width 2, 7 gives "07" and 123
    // stays "123".
    return QString::number(number).rightJustified(width, u'0');
}

QDateTime Utils::RFC3339toDate(const QString& text) {
    // Checks only the end of the text, from the T on; the date before it is left to the parser.
    static const QRegularExpression timeWithZone(R"(T\d+:\d+:[\d.]+(Z|[+-][\d:]+)$)");
    if (!timeWithZone.match(text).hasMatch())
        throw Error("Invalid Format: cannot parse RFC3339 String.");
    return ISO8601Util::parseDateTimeString(text);
}

} // namespace vx

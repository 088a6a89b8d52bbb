#pragma once

#include <QDateTime>
#include <QStringList>

namespace vx {

/// Small operations on numbers, texts and lists that belong to no one subject.
class Utils {
public:
    static double degFromRad(double radians);
    static double radFromDeg(double degrees);

    /// A whole number from `min` to `max`, both included. For looks and the like, never for a game's outcome.
    static int randomInRange(int min, int max);
    /// A number with at most two decimals from `min` to `max`.
    static double randomInRangeFloat(double min, double max);

    static QString trimWhitespace(const QString& text);
    /// The index of the first equal element, or -1.
    static int indexOfString(const QString& item, const QStringList& list);
    static QString zeroPad(qint64 number, int width);

    /// Reads "2016-03-07T09:05:04+08:00" to the whole second. Throws for a time without a zone.
    static QDateTime RFC3339toDate(const QString& text);
};

} // namespace vx

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vx {

/// Writes amounts of money. The currency's symbol and a plus sign are the caller's to add.
class Globalization {
public:
    /// "-1,234.50", and "0" for what is not a number.
    static QString formatCurrency(double value);
    static QString formatCurrency(double value, const QLocale& formatter);
    /// The same for an amount that is still a text.
    static QString formatCurrency(const QString& value);
    /// A count of things: "5,700", and a fraction in its shortest form ("1.5").
    static QString formatCount(double value);

    /// Takes the separators of another culture than "en_US".
    static void initialize(const QString& culture);
    static QString culture();

    /// Keeps the instant as `serverTime` and writes it with the service's time zone.
    static QString formatServerTime(qint64 milliseconds);
    static QDateTime serverTime();
};

} // namespace vx

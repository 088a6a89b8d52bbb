#pragma once

#include <QString>

#include <compare>
#include <limits>

namespace vx {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Cuts a number to a 32-bit integer: the fraction is dropped, the rest wraps around, and what is not finite gives 0.
/// Use it in place of a cast wherever the number came from outside.
int toInt32(double number);

/// Reads a decimal or "0x" text, ignoring white space around it. An empty text is 0; any other is not a number.
double parseNumber(QStringView text);

/// The shortest decimal text that reads back as the same number: "40.2", "3", "NaN".
QString numberText(double number);

/// An amount of money in whole cents, for exact sums and comparisons.
/// What is not a number counts as 0, and amounts stop at about 90 trillion, the most that a double holds to the cent.
class Cents {
public:
    constexpr Cents() = default;
    constexpr explicit Cents(qint64 count) : cents(count) {}

    /// All three read the amount as the decimal that it was written as: 40.2 is 4020 cents whichever way it is rounded.
    static Cents nearest(double amount);
    static Cents roundedUp(double amount);
    static Cents roundedDown(double amount);

    constexpr qint64 count() const { return cents; }
    constexpr double amount() const { return double(cents) / 100; }

    constexpr auto operator<=>(const Cents&) const = default;
    constexpr Cents operator+(Cents other) const { return Cents(cents + other.cents); }
    constexpr Cents operator-(Cents other) const { return Cents(cents - other.cents); }

private:
    qint64 cents = 0;
};

} // namespace vx

#include "engine/base/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace vx {

namespace {

constexpr double MOST_CENTS = 9e15;

/// The amount in cents, freed of the error that binary fractions bring: 40.2 gives 4020 and 1.005 gives 100.5.
double inCents(double amount) {
    if (std::isnan(amount))
        return 0;
    const double cents = std::clamp(amount * 100, -MOST_CENTS, MOST_CENTS);
    const double nearestHalf = std::round(cents * 2) / 2;
    const double noise = std::max(1e-6, std::abs(cents) * 4 * std::numeric_limits<double>::epsilon());
    return std::abs(cents - nearestHalf) <= noise ? nearestHalf : cents;
}

/// The number in a text of an optional minus, digits and optional decimals after a point; none for any other text.
/// Most numeric texts are of this kind, and reading them here spares Qt's general parser, which is slow.
std::optional<double> plainDecimal(QStringView text) {
    std::array<char, 32> buffer{};
    if (text.size() > qsizetype(buffer.size()))
        return std::nullopt;
    std::ranges::transform(text, buffer.begin(),
                           [](QChar each) { return each.unicode() < 0x80 ? char(each.unicode()) : '\0'; });
    const std::string_view ascii(buffer.data(), text.size());
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char each) { return each >= '0' && each <= '9'; });
    };
    const std::string_view unsignedPart = ascii.substr(ascii.starts_with('-') ? 1 : 0);
    const std::size_t point = unsignedPart.find('.');
    if (!allDigits(unsignedPart.substr(0, point)) ||
        (point != std::string_view::npos && !allDigits(unsignedPart.substr(point + 1))))
        return std::nullopt;

    // A whole number is read as an integer first, as the general path does, so that "-0" is 0.
    const auto parsed = [&](auto number) -> std::optional<double> {
        const auto read = std::from_chars(buffer.data(), buffer.data() + ascii.size(), number);
        return read.ec == std::errc() ? std::optional<double>(number) : std::nullopt;
    };
    return point == std::string_view::npos ? parsed(0) : parsed(0.0);
}

} // namespace

int toInt32(double number) {
    constexpr double WRAP = 4294967296.0;
    return std::isfinite(number) ? int(quint32(qint64(std::fmod(number, WRAP)))) : 0;
}

double parseNumber(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
    bool valid = false;
    if (const int whole = text.toInt(&valid); valid)
        return whole;
    const double number =
        text.startsWith(u"0x", Qt::CaseInsensitive) ? double(text.toULongLong(&valid, 16)) : text.toDouble(&valid);
    return valid && std::isfinite(number) ? number : NOT_A_NUMBER;
}

QString numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 48> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

Cents Cents::nearest(double amount) {
    return Cents(qint64(std::round(inCents(amount))));
}

Cents Cents::roundedUp(double amount) {
    return Cents(qint64(std::ceil(inCents(amount))));
}

Cents Cents::roundedDown(double amount) {
    return Cents(qint64(std::floor(inCents(amount))));
}

} // namespace vx

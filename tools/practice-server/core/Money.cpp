/*
 * Turns an amount written as text into whole hundredths.
 */
#include "practice-server/core/Money.h"

#include <QRegularExpression>

#include <cmath>

namespace vx::practice {

std::optional<Money> parseAmount(const QString& text) {
    static const QRegularExpression decimal(R"(\A[0-9]{1,12}(\.[0-9]{1,20})?\z)");
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    // Twelve whole digits keep the product exact enough; "0.129" gives 13.
    return std::llround(text.toDouble() * 100);
}

} // namespace vx::practice

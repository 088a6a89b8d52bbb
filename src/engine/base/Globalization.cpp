#include "engine/base/Globalization.h"

#include "engine/base/DateUtils.h"
#include "engine/base/Numbers.h"
#include "engine/base/Runtime.h"

#include <cmath>

namespace vx {
namespace {

struct GlobalizationState {
    QLocale formatter{QLocale::English, QLocale::UnitedStates};
    QDateTime serverTime;
};

/// Formatting needs no run, so that rules and tools can use it too.
const GlobalizationState& currentState() {
    static const GlobalizationState initial;
    const auto* state = Runtime::find<GlobalizationState>();
    return state ? *state : initial;
}

} // namespace

QString Globalization::formatCurrency(double value) {
    return formatCurrency(value, currentState().formatter);
}

QString Globalization::formatCurrency(double value, const QLocale& formatter) {
    if (!std::isfinite(value))
        return "0";
    const qint64 cents = Cents::nearest(value).count();
    const QString sign = cents < 0 ? "-" : "";
    return sign + formatter.toString(std::abs(cents) / 100) + formatter.decimalPoint() +
           DateUtils::formatDoubleDigit(std::abs(cents) % 100);
}

QString Globalization::formatCurrency(const QString& value) {
    return formatCurrency(value.isNull() ? NOT_A_NUMBER : parseNumber(value));
}

QString Globalization::formatCount(double value) {
    if (!std::isfinite(value) || value != std::trunc(value) || std::abs(value) >= 1e15)
        return numberText(value);
    return currentState().formatter.toString(qint64(value));
}

void Globalization::initialize(const QString& culture) {
    Runtime::get<GlobalizationState>().formatter = QLocale(culture);
}

QString Globalization::culture() {
    return currentState().formatter.name();
}

QString Globalization::formatServerTime(qint64 milliseconds) {
    Runtime::get<GlobalizationState>().serverTime = QDateTime::fromMSecsSinceEpoch(milliseconds);
    return DateUtils::formatDateTime(serverTime(), true);
}

QDateTime Globalization::serverTime() {
    return currentState().serverTime;
}

} // namespace vx

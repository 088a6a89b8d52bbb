#pragma once

#include "engine/base/Signal.h"

#include <QStringList>

namespace vx {

/// Finds the player's public IP address and country by asking one service after another until one gives an address.
class GeoLocation {
public:
    struct Result {
        /// Empty when no service gave one.
        QString ip;
        QString countryCode;
        /// Whether the last service that was asked reported success.
        bool status = false;
        QString error;

        bool operator==(const Result&) const = default;
    };

    explicit GeoLocation(QStringList services) : services(std::move(services)) {}

    void start();

    /// Raised once, when the lookup ends.
    Signal<Result> onComplete;

private:
    void finishAttempt(const Result& result);

    QStringList services;
    qsizetype serviceIndex = 0;
    Lifetime lifetime;
};

} // namespace vx

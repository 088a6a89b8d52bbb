#pragma once

#include "engine/base/Lifetime.h"

#include <QString>

namespace vx {

/// Asks the operator's server for the current version. When that is newer than this build, an alert that cannot be
/// dismissed leads to the install page.
class UpdateCheck {
public:
    /// What the loading screen says meanwhile.
    static QString statusText();

    /// A version file that cannot be had counts as no update.
    void checkForUpdate();

private:
    void demandUpdate(const QString& version);

    Lifetime lifetime;
};

} // namespace vx

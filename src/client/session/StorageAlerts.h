#pragma once

#include "engine/base/Lifetime.h"

#include <QString>

#include <functional>
#include <vector>

namespace vx {

/// Tells the player, once in a run each, that his stored settings were damaged and reset, that his settings could not
/// be saved, and that this system cannot remember his password. What goes wrong before the texts of the language in
/// use are loaded, at the start or while the player changes language, is told once they are. The damage is told at
/// each start until the player has closed its alert.
class StorageAlerts {
public:
    static StorageAlerts& Obj();

    /// Listens to the local store and to the credential store, which must be there.
    StorageAlerts();

private:
    struct Alert {
        const char* textKey;
        QString reason;
        /// Runs when the player closes it.
        std::function<void()> onRead{};
    };

    void tell(bool& told, Alert alert);
    void show(const Alert& alert);

    Lifetime lifetime;
    bool toldOfDamage = false;
    bool toldOfSettings = false;
    bool toldOfPasswords = false;
    std::vector<Alert> waiting;
};

} // namespace vx

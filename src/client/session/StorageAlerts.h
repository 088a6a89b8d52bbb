#pragma once

#include "engine/base/Lifetime.h"

#include <QString>

#include <vector>

namespace vx {

/// Tells the player, once in a run, that his settings could not be saved. What goes wrong before the texts are loaded
/// is told once they are.
class StorageAlerts {
public:
    static StorageAlerts& Obj();

    /// Listens to the local store, which must be there.
    StorageAlerts();

private:
    struct Alert {
        const char* textKey;
        QString reason;
    };

    void tell(bool& told, Alert alert);
    void show(const Alert& alert);

    Lifetime lifetime;
    bool toldOfSettings = false;
    std::vector<Alert> waiting;
};

} // namespace vx

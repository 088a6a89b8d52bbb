/*
 * Turns storage failures into alerts, one per kind of trouble. The constructor checks for damage
 * found earlier and subscribes to failed writes; `tell` drops repeats and either shows the alert
 * or parks it in `waiting` until the language has loaded.
 */
#include "client/session/StorageAlerts.h"

#include "client/config/Language.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/LocalStore.h"

namespace vx {

StorageAlerts& StorageAlerts::Obj() {
    return Runtime::get<StorageAlerts>();
}

namespace {

const char* notSavedTextKey(StoreFailure::Cause cause) {
    switch (cause) {
    case StoreFailure::Cause::DiskFull:
        return "settingsnotsaveddiskfull";
    case StoreFailure::Cause::NoPermission:
        return "settingsnotsavednopermission";
    case StoreFailure::Cause::ReadOnly:
        return "settingsnotsavedreadonly";
    case StoreFailure::Cause::Other:
        break;
    }
    return "settingsnotsaved";
}

} // namespace

StorageAlerts::StorageAlerts() {
    LocalStore& store = LocalStore::Obj();
    // The store may have found the damage before this object could listen, so it is asked for
    // instead. Closing the alert acknowledges it.
    if (store.foundDamaged())
        tell(toldOfDamage, {"settingsdamaged", {}, [] { LocalStore::Obj().damageSeen(); }});
    store.saveFailed.connect(lifetime, [this](const StoreFailure& failure) {
        tell(toldOfSettings, {notSavedTextKey(failure.cause), failure.reason});
    });
    CredentialStore::Obj().writeFailed.connect(lifetime, [this] { tell(toldOfPasswords, {"passwordnotremembered"}); });
    Language::Obj().loaded.connect(lifetime, [this] {
        // The list is emptied before anything is shown, so a later language load does not repeat
        // these alerts.
        for (const Alert& alert : std::exchange(waiting, {}))
            show(alert);
    });
}

void StorageAlerts::tell(bool& told, Alert alert) {
    // The caller's flag is set even when the alert has to wait, so a second failure meanwhile adds
    // no duplicate.
    if (std::exchange(told, true))
        return;
    if (Language::Obj().settled())
        show(alert);
    else
        waiting.push_back(std::move(alert));
}

void StorageAlerts::show(const Alert& alert) {
    // A reason is the system's, in letters that the game's fonts may lack. What goes wrong at a login is heard of as
    // the lobby opens, which closes the alerts of the login.
    Helpers::PopUpAlert(fillPlaceholder(Language::Obj().text(alert.textKey), "reason", alert.reason),
                        {.onClose = {lifetime, alert.onRead}, .font = MessageFont::Device, .staysUntilRead = true});
}

} // namespace vx

/*
 * Keeps the last login in two places, its identity in the local store and its password in the
 * credential store. The password is filed under a name made from the kept identity, so the old
 * password must be erased before the identity or the switch changes.
 */
#include "client/session/RememberedLogin.h"

#include "client/config/GameSetting.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/LocalStore.h"

namespace vx::RememberedLogin {

namespace {

/// The members of an authentication request that say who logs in, and prove nothing.
constexpr std::array IDENTIFYING_MEMBERS{"operatorCode", "username", "accountID", "name", "server", "time"};

Json cachedLogin() {
    return LocalStore::Obj().get(StoreKey::CURRENT_AUTH_JSON);
}

// Operator "AB" and user "anna" give "AB/anna".
QString credentialAccount() {
    return cachedLogin()["operatorCode"].text() + '/' + userName();
}

bool keepsPassword() {
    return isOn() && !userName().isEmpty();
}

void forgetPassword() {
    // A locked keyring asks its user at every access, so it is left alone unless something may be in it.
    if (keepsPassword())
        CredentialStore::Obj().erase(credentialAccount());
}

} // namespace

bool isOn() {
    return LocalStore::Obj().get(StoreKey::REMEMBER_LOGIN).truthy();
}

void setOn(bool on) {
    // Must precede the change of the switch, since forgetPassword() does nothing once isOn() is
    // false.
    if (!on)
        forgetPassword();
    LocalStore::Obj().set(StoreKey::REMEMBER_LOGIN, on);
}

QString userName() {
    const Json login = cachedLogin();
    const AuthenticateConfigData& config = GameSetting::Obj().authenticateConfigData;
    // Logins under these codes have no member's name to offer, so they also keep no password.
    const QStringList otherKinds{config.QRNoperatorCode, config.FBoperatorCode, config.MobileoperatorCode};
    return otherKinds.contains(login["operatorCode"].text()) ? QString() : login["username"].text();
}

void readPassword(Lifetime& lifetime, std::function<void(const QString&)> use) {
    if (!keepsPassword())
        return;
    CredentialStore::Obj().read(credentialAccount(), lifetime, [use = std::move(use)](std::optional<QString> password) {
        if (password)
            use(*password);
    });
}

void store(const AuthenticateData& login) {
    const QJsonObject request = login.getAutheticateJson();
    QJsonObject identity;
    for (const char* member : IDENTIFYING_MEMBERS) {
        if (request.contains(member))
            identity[member] = request[member];
    }

    // The same login again skips the erasing, and its password is just overwritten below. For
    // another one, the account name still comes from the old identity here.
    if (cachedLogin() != Json(identity))
        forgetPassword();
    LocalStore::Obj().set(StoreKey::CURRENT_AUTH_JSON, identity);
    if (keepsPassword())
        CredentialStore::Obj().write(credentialAccount(), request["password"].toString());
}

void clear() {
    forgetPassword();
    LocalStore::Obj().remove(StoreKey::CURRENT_AUTH_JSON);
}

} // namespace vx::RememberedLogin

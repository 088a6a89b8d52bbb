#pragma once

#include "engine/base/Lifetime.h"

#include <QString>

namespace vx {

class AuthenticateData;

/// What is kept of the last accepted login between runs: who it was in the local store, and, while remember-me is on,
/// the password in the credential store. No token, proof or hand-over flag is kept anywhere.
namespace RememberedLogin {

/// The remember-me switch. Turning it off forgets the password.
bool isOn();
void setOn(bool on);

/// The user name to offer on the login screen. Empty unless the last login was a member's own, by name.
QString userName();

/// Hands over the password of `userName` as a later event. Nothing happens when remember-me is off or none is kept.
void readPassword(Lifetime& lifetime, std::function<void(const QString& password)> use);

/// Takes the place of the login that was kept before.
void store(const AuthenticateData& login);
void clear();

} // namespace RememberedLogin

} // namespace vx

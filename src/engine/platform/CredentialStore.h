#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Signal.h"

#include <QString>

#include <optional>

namespace vx {

/// The system's protected storage for passwords. Nothing here waits, and operations take effect in their order.
class CredentialStore {
public:
    using Reply = std::function<void(std::optional<QString> secret)>;

    static CredentialStore& Obj();
    virtual ~CredentialStore() = default;

    /// Always answers, once and as a later event: with none when nothing is kept or the storage is out of reach.
    virtual void read(const QString& account, Lifetime& lifetime, Reply reply) = 0;

    /// Without protected storage nothing is kept, and `writeFailed` says so later.
    virtual void write(const QString& account, const QString& secret) = 0;
    virtual void erase(const QString& account) = 0;

    /// A secret was not kept, with the system's reason: most often, no keyring runs. Not when the user refused.
    Signal<QString> writeFailed;
};

/// The system's keyring, and never a file in its place.
class KeychainCredentialStore final : public CredentialStore {
public:
    /// A locked keyring asks its user first, and may never answer.
    static constexpr std::chrono::seconds PATIENCE{20};

    void read(const QString& account, Lifetime& lifetime, Reply reply) override;
    void write(const QString& account, const QString& secret) override;
    void erase(const QString& account) override;

private:
    /// The jobs outlive the store.
    Lifetime lifetime;
};

} // namespace vx

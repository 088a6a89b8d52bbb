#pragma once

#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/LocalStore.h"
#include "engine/platform/NativeStage.h"
#include "engine/platform/SoundOutput.h"

#include <QMap>

namespace vx {

/// What the system says of a full disk.
inline const StoreFailure DISK_FULL{StoreFailure::Cause::DiskFull, "No space left on device"};

/// Hand `all()` to a new one to play the next run.
class FakeLocalStore final : public LocalStore {
public:
    explicit FakeLocalStore(QJsonObject values = {}) : LocalStore(std::move(values)) {}

    /// While set, every save fails for this reason.
    std::optional<StoreFailure> failure;
    bool damaged = false;

    bool foundDamaged() const override { return damaged; }
    void damageSeen() override { damaged = false; }

private:
    std::optional<StoreFailure> save(const QJsonObject&, const std::set<QString>&) override { return failure; }
};

/// Answers when the clock next moves.
class FakeCredentialStore final : public CredentialStore {
public:
    QMap<QString, QString> secrets;
    bool hasKeyring = true;
    Milliseconds delay = 0ms;

    void read(const QString& account, Lifetime& lifetime, Reply reply) override {
        const auto secret = secrets.contains(account) ? std::optional(secrets[account]) : std::nullopt;
        Clock::Obj().after(lifetime, delay, [reply, secret] { reply(secret); });
    }
    void write(const QString& account, const QString& secret) override {
        if (hasKeyring)
            secrets[account] = secret;
        else
            Clock::Obj().after(lifetime, delay,
                               [this] { writeFailed("The name org.freedesktop.secrets was not provided"); });
    }
    void erase(const QString& account) override { secrets.remove(account); }

private:
    Lifetime lifetime;
};

/// Notes the names of the clips that were started and stopped.
class FakeSoundOutput final : public SoundOutput {
public:
    QStringList played;
    QStringList stopped;

    SoundChannel play(const SoundClip& clip, Milliseconds, int) override {
        played << clip.name;
        return running.insert(SoundChannel(++started), clip.name).key();
    }
    void stop(SoundChannel channel) override {
        if (running.contains(channel))
            stopped << running.take(channel);
    }

private:
    QMap<SoundChannel, QString> running;
    quint64 started = 0;
};

/// Notes the addresses that were opened, as they would go over the wire.
class FakeBrowser final : public Browser {
public:
    QStringList opened;
    QString lastTarget;

private:
    bool launch(const QUrl& url, const QString& target) override {
        opened << url.toString(QUrl::FullyEncoded);
        lastTarget = target;
        return true;
    }
};

class FakeClipboard final : public Clipboard {
public:
    QString text;

    void setText(const QString& value) override { text = value; }
};

/// Installs a device that touches nothing outside the test. Make it a member of the fixture, after the `Runtime`.
struct FakePlatform {
    explicit FakePlatform(DeviceFacts facts = {}, QJsonObject stored = {})
        : nativeStage(Runtime::install<NativeStage>(std::move(facts))),
          store(Runtime::install<LocalStore, FakeLocalStore>(std::move(stored))) {}

    NativeStage& nativeStage;
    FakeLocalStore& store;
    FakeCredentialStore& credentials = Runtime::install<CredentialStore, FakeCredentialStore>();
    FakeSoundOutput& sound = Runtime::install<SoundOutput, FakeSoundOutput>();
    FakeBrowser& browser = Runtime::install<Browser, FakeBrowser>();
    FakeClipboard& clipboard = Runtime::install<Clipboard, FakeClipboard>();
};

inline DeviceFacts androidPhone() {
    return {.runtimeVersion = "AND 6.4.2", .osDescription = "Android 13", .fullScreenSize = {1920, 1080}};
}

inline DeviceFacts iPad() {
    return {.runtimeVersion = "IOS 6.4.2", .osDescription = "iPhone OS 9.3 iPad4,4", .fullScreenSize = {2048, 1536}};
}

} // namespace vx

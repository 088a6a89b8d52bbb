#pragma once

#include "engine/base/Json.h"

namespace vx {

/// The few plain values that the client keeps between runs. Every change is saved at once. Secrets belong in the
/// `CredentialStore`.
class LocalStore {
public:
    static LocalStore& Obj();
    virtual ~LocalStore() = default;

    /// Absent when nothing is stored under the key.
    Json get(const QString& key) const { return values.value(key); }
    void set(const QString& key, const QJsonValue& value);
    void remove(const QString& key) { set(key, QJsonValue::Undefined); }

    const QJsonObject& all() const { return values; }

protected:
    explicit LocalStore(QJsonObject values = {}) : values(std::move(values)) {}

private:
    virtual void save() = 0;

    QJsonObject values;
};

/// A store in one JSON file that only the user can read. The file is replaced atomically; one that is missing or
/// corrupt counts as empty, and while it cannot be written the values last for this run.
class FileLocalStore final : public LocalStore {
public:
    explicit FileLocalStore(const QString& path = defaultPath());

    /// `$XDG_DATA_HOME/vantorix/VantorixSO.json`, or what the system has in its place.
    static QString defaultPath();

private:
    void save() override;

    QString path;
};

} // namespace vx

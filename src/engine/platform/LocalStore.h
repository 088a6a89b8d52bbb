#pragma once

#include "engine/base/Json.h"
#include "engine/base/Signal.h"

#include <QSaveFile>

#include <memory>
#include <set>

namespace vx {

/// Why a save failed: the causes that the player is told of in his own language, and the system's words for the log
/// and for any other cause.
struct StoreFailure {
    enum class Cause { Other, DiskFull, NoPermission, ReadOnly };

    /// The cause that a system error number stands for.
    static Cause causeOf(int errorNumber);

    Cause cause = Cause::Other;
    QString reason;

    bool operator==(const StoreFailure&) const = default;
};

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

    /// At each save that could not be completed, with the reason. The values last for this run all the same, and the
    /// next save takes along every change that has not been saved yet.
    Signal<StoreFailure> saveFailed;

    /// Whether the values stored before this run were damaged, so that it began without them, and the player has not
    /// yet seen that he was told so.
    virtual bool foundDamaged() const = 0;
    /// The player has seen that he was told: neither this run nor a later one tells him again.
    virtual void damageSeen() = 0;

protected:
    explicit LocalStore(QJsonObject values = {}) : values(std::move(values)) {}

    /// Saves every change that has not been saved yet, and tells of a failure.
    void flush();

private:
    /// Saves the values of the changed keys, a key that `values` lacks being removed. Gives why it could not, or none.
    virtual std::optional<StoreFailure> save(const QJsonObject& values, const std::set<QString>& changed) = 0;

    QJsonObject values;
    std::set<QString> unsaved;
};

/// A store in one JSON file that only the user can read. One that is missing or empty holds no values yet.
///
/// A file that holds anything but a JSON object is damaged: it is never written over, but moved to `.damaged` beside
/// it (in place of the one moved there before), and the store begins again without values. Where it cannot be moved,
/// no save is made. A file that exists but cannot be read is never replaced either, nor moved.
///
/// A store that begins again writes a new file at once, marked as such under the key `recovery`, which is none of the
/// store's values. Until the player has seen the damage, every run that starts finds it, and so does a run that starts
/// after one that ended between the move and the new file: the file is missing while `.damaged` is there.
///
/// Several runs of the client may share the file. Each save takes the file's lock, reads it again and changes only the
/// keys that this run changed, so nothing that another run saved is lost; each run goes on seeing the values as they
/// were at its start, with its own changes. A run that finds the file began again since it read it, or finds it
/// missing or damaged, saves every value that it holds: the file no longer has them. The file is replaced atomically,
/// and only once the whole of it is written: a save that fails, on a full disk say, leaves it as it was.
class FileLocalStore final : public LocalStore {
public:
    /// Where the new content is written before it takes the file's place; tests hand in one that fails.
    using Output = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

    /// How long a save waits while another run saves.
    static constexpr std::chrono::milliseconds LOCK_PATIENCE{3000};

    explicit FileLocalStore(const QString& path = defaultPath(), Output output = {});

    /// `$XDG_DATA_HOME/vantorix/VantorixSO.json`, or what the system has in its place.
    static QString defaultPath();

    bool foundDamaged() const override { return damaged; }
    void damageSeen() override;

private:
    struct Start;
    /// Reads the file, and begins it again when it is damaged.
    static Start begin(const QString& path, const Output& output);
    FileLocalStore(const QString& path, Output output, Start start);

    std::optional<StoreFailure> save(const QJsonObject& values, const std::set<QString>& changed) override;

    QString path;
    Output output;
    bool damaged = false;
    /// Which beginning of the file this run last read or wrote; empty for a file that never began again.
    QString recovery;
    /// The beginning whose damage the player has seen in this run.
    std::optional<QString> seenRecovery;
};

} // namespace vx

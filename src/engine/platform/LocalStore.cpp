#include "engine/platform/LocalStore.h"

#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"

#include <QDir>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>

namespace vx {

namespace {

/// A failure of the call just made. Qt's file classes keep only their own codes and the system's words, but the
/// system's error number is still there to say which of the causes it was.
StoreFailure failedNow(const QString& reason) {
    return {StoreFailure::causeOf(errno), reason};
}

/// Where a file that began again without values says which beginning it was, and whether the player is still to be
/// told of the damage. It is none of the store's values.
const QString RECOVERY = QStringLiteral("recovery");

/// What a file holds, as far as it can be read.
struct Stored {
    /// A file that is missing, or has nothing in it, is empty.
    enum class State { Empty, Values, Damaged, Unreadable };

    State state = State::Empty;
    QJsonObject values;
    /// Of a file that began again: which beginning it was, and whether the player is still to be told of the damage.
    QString recovery;
    bool untold = false;
    /// Why it is damaged or cannot be read.
    StoreFailure problem;
};

Stored readStored(const QString& path) {
    using State = Stored::State;
    QFile file(path);
    if (!file.exists())
        return {};
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return {.state = State::Unreadable, .problem = failedNow(file.errorString())};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {.state = State::Unreadable, .problem = failedNow(file.errorString())};
    // A file with nothing in it holds no settings, so nothing is lost when it is written over. It is what a fresh
    // file made by hand or by an installer looks like, and the player need not hear of it.
    if (content.trimmed().isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (!document.isObject())
        return {.state = State::Damaged,
                .problem = {StoreFailure::Cause::Other,
                            error.error != QJsonParseError::NoError
                                ? error.errorString() + " at byte " + QString::number(error.offset)
                                : QString("it holds no object")}};
    QJsonObject values = document.object();
    const Json recovery(values.take(RECOVERY));
    return {.state = State::Values,
            .values = values,
            .recovery = recovery["id"].text(),
            .untold = recovery["untold"].truthy()};
}

QString keptPathOf(const QString& path) {
    return path + ".damaged";
}

/// A name for a new beginning of the file that no other run gives.
QString newRecovery() {
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

/// A damaged file, or none where a damaged one was moved aside: then a run ended before it could begin the file again.
bool needsRecovery(const QString& path, const Stored& stored) {
    return stored.state == Stored::State::Damaged || (!QFileInfo::exists(path) && QFileInfo(keptPathOf(path)).isFile());
}

/// Moves a damaged file to where it is kept, in place of the one kept before.
std::optional<StoreFailure> setAside(const QString& path, const QString& why) {
    const QString kept = keptPathOf(path);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(path).toStdString(), QFile::encodeName(kept).toStdString(), error);
    if (error) {
        return StoreFailure{StoreFailure::causeOf(error.value()),
                            "cannot move the damaged file aside: " + QString::fromStdString(error.message())};
    }
    Debug::report("The stored values in " + path + " were damaged (" + why + "); they are kept in " + kept);
    return std::nullopt;
}

} // namespace

StoreFailure::Cause StoreFailure::causeOf(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Cause::DiskFull;
    case EACCES:
    case EPERM:
        return Cause::NoPermission;
    case EROFS:
        return Cause::ReadOnly;
    default:
        return Cause::Other;
    }
}

LocalStore& LocalStore::Obj() {
    return Runtime::get<LocalStore>();
}

void LocalStore::set(const QString& key, const QJsonValue& value) {
    if (values.value(key) == value)
        return;
    values.insert(key, value);
    unsaved.insert(key);
    flush();
}

void LocalStore::flush() {
    if (const auto failure = save(values, unsaved))
        saveFailed(*failure);
    else
        unsaved.clear();
}

/// The values that a run begins with.
struct FileLocalStore::Start {
    QJsonObject values;
    bool damaged = false;
    QString recovery;
};

namespace {

/// Another run may be saving, or may have replaced a damaged file since it was read.
std::unique_ptr<QLockFile> lockFile(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + ".lock");
    // A lock that cannot even be made means that the folder takes no new file, and the write finds that out with the
    // system's own reason, such as a full disk.
    if (!lock->tryLock(int(FileLocalStore::LOCK_PATIENCE.count())) && lock->error() == QLockFile::LockFailedError)
        return nullptr;
    return lock;
}

std::optional<StoreFailure> writeStored(const QString& path, const FileLocalStore::Output& output,
                                        const Stored& stored) {
    QJsonObject content = stored.values;
    if (!stored.recovery.isEmpty())
        content.insert(RECOVERY, QJsonObject{{"id", stored.recovery}, {"untold", stored.untold}});
    const std::unique_ptr<QSaveFile> file = output ? output(path) : std::make_unique<QSaveFile>(path);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly))
        return failedNow(file->errorString());
    file->setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = QJsonDocument(content).toJson();
    // Qt 6.4's `commit()` puts the new file in place even when what it buffered could not be written, so each step is
    // checked, and at the first that fails the new file is let go and the old one stays.
    if (file->write(bytes) == bytes.size() && file->flush() && file->commit())
        return std::nullopt;
    const StoreFailure failure = failedNow(file->errorString());
    file->cancelWriting();
    return failure;
}

} // namespace

FileLocalStore::Start FileLocalStore::begin(const QString& path, const Output& output) {
    Stored stored = readStored(path);
    if (needsRecovery(path, stored)) {
        // Another run may have put it right since. Where it stays, because that run holds the lock or it cannot be
        // moved, each save tries again.
        const auto lock = lockFile(path);
        if (lock)
            stored = readStored(path);
        if (lock && needsRecovery(path, stored)) {
            if (stored.state != Stored::State::Damaged) {
                Debug::report("The stored values in " + path + " are missing, and damaged ones are kept in " +
                              keptPathOf(path) + "; they begin again");
            } else if (const auto failure = setAside(path, stored.problem.reason)) {
                Debug::report("The stored values in " + path + " are damaged, and " + failure->reason);
                return {{}, true, {}};
            }
            // Every run that starts finds the mark, until the player has seen the damage, even if this run ends
            // before it can tell him.
            const Stored fresh{.recovery = newRecovery(), .untold = true};
            if (const auto failure = writeStored(path, output, fresh))
                Debug::report("Cannot write " + path + ": " + failure->reason);
            return {{}, true, fresh.recovery};
        }
    }
    return {stored.values, stored.state == Stored::State::Damaged || stored.untold, stored.recovery};
}

FileLocalStore::FileLocalStore(const QString& path, Output output)
    : FileLocalStore(path, output, begin(path, output)) {}

FileLocalStore::FileLocalStore(const QString& path, Output output, Start start)
    : LocalStore(std::move(start.values)),
      path(path),
      output(std::move(output)),
      damaged(start.damaged),
      recovery(std::move(start.recovery)) {}

QString FileLocalStore::defaultPath() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // The generic folder is shared between apps there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantorix";
#endif
    return folder + "/VantorixSO.json";
}

void FileLocalStore::damageSeen() {
    if (!std::exchange(damaged, false))
        return;
    seenRecovery = recovery;
    flush();
}

std::optional<StoreFailure> FileLocalStore::save(const QJsonObject& values, const std::set<QString>& changed) {
    const auto failure = [&]() -> std::optional<StoreFailure> {
        const QString folder = QFileInfo(path).absolutePath();
        errno = 0;
        if (!QDir().mkpath(folder))
            return failedNow("cannot make the folder " + folder);

        const auto lock = lockFile(path);
        if (!lock)
            return StoreFailure{StoreFailure::Cause::Other, "another run of the client holds the file"};

        Stored stored = readStored(path);
        switch (stored.state) {
        case Stored::State::Unreadable:
            return StoreFailure{stored.problem.cause, "cannot read the file: " + stored.problem.reason};
        case Stored::State::Damaged:
            if (auto failure = setAside(path, stored.problem.reason))
                return failure;
            [[fallthrough]];
        case Stored::State::Empty:
            // What this run holds is all that is left to save. A run that began without values goes on telling of
            // that until the player has seen it.
            if (recovery.isEmpty() && damaged)
                recovery = newRecovery();
            stored = {.values = values, .recovery = recovery, .untold = damaged};
            break;
        case Stored::State::Values:
            if (stored.recovery != recovery) {
                // Another run began the file again since this one read it, without the values that this one holds.
                for (auto value = values.begin(); value != values.end(); ++value)
                    stored.values.insert(value.key(), value.value());
            }
            for (const QString& key : changed) {
                if (values.contains(key))
                    stored.values.insert(key, values.value(key));
                else
                    stored.values.remove(key);
            }
            if (seenRecovery == stored.recovery)
                stored.untold = false;
            break;
        }
        recovery = stored.recovery;
        return writeStored(path, output, stored);
    }();
    if (failure)
        Debug::report("Cannot write " + path + ": " + failure->reason);
    return failure;
}

} // namespace vx

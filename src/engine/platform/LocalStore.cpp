#include "engine/platform/LocalStore.h"

#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"

#include <QDir>
#include <QJsonDocument>
#include <QLockFile>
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

/// What a file holds, as far as it can be read.
struct Stored {
    enum class State { Values, Damaged, Unreadable };

    State state = State::Values;
    QJsonObject values;
    /// Why it is damaged or cannot be read.
    StoreFailure problem;
};

Stored readStored(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return {Stored::State::Unreadable, {}, failedNow(file.errorString())};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {Stored::State::Unreadable, {}, failedNow(file.errorString())};
    // A file with nothing in it holds no settings, so nothing is lost when it is written over. It is what a fresh
    // file made by hand or by an installer looks like, and the player need not hear of it.
    if (content.trimmed().isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (!document.isObject())
        return {Stored::State::Damaged,
                {},
                {StoreFailure::Cause::Other, error.error != QJsonParseError::NoError
                                                 ? error.errorString() + " at byte " + QString::number(error.offset)
                                                 : QString("it holds no object")}};
    return {Stored::State::Values, document.object()};
}

/// Moves a damaged file to where it is kept, in place of the one kept before.
std::optional<StoreFailure> setAside(const QString& path, const QString& why) {
    const QString kept = path + ".damaged";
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
    if (const auto failure = save(values, unsaved))
        saveFailed(*failure);
    else
        unsaved.clear();
}

/// The values that a run begins with.
struct FileLocalStore::Start {
    QJsonObject values;
    bool damaged = false;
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

} // namespace

FileLocalStore::Start FileLocalStore::begin(const QString& path) {
    Stored stored = readStored(path);
    if (stored.state == Stored::State::Damaged) {
        // Another run may have put it right since. Where it stays, because that run holds the lock or it cannot be
        // moved, each save tries again.
        const auto lock = lockFile(path);
        if (lock)
            stored = readStored(path);
        if (lock && stored.state == Stored::State::Damaged) {
            if (const auto failure = setAside(path, stored.problem.reason))
                Debug::report("The stored values in " + path + " are damaged, and " + failure->reason);
        }
    }
    return {stored.values, stored.state == Stored::State::Damaged};
}

FileLocalStore::FileLocalStore(const QString& path, Output output)
    : FileLocalStore(path, std::move(output), begin(path)) {}

FileLocalStore::FileLocalStore(const QString& path, Output output, Start start)
    : LocalStore(std::move(start.values)), path(path), output(std::move(output)), damaged(start.damaged) {}

QString FileLocalStore::defaultPath() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // The generic folder is shared between apps there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantorix";
#endif
    return folder + "/VantorixSO.json";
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
            // What this run holds is all that is left to save.
            if (auto failure = setAside(path, stored.problem.reason))
                return failure;
            return write(values);
        case Stored::State::Values:
            for (const QString& key : changed) {
                if (values.contains(key))
                    stored.values.insert(key, values.value(key));
                else
                    stored.values.remove(key);
            }
            return write(stored.values);
        }
        return std::nullopt;
    }();
    if (failure)
        Debug::report("Cannot write " + path + ": " + failure->reason);
    return failure;
}

std::optional<StoreFailure> FileLocalStore::write(const QJsonObject& content) {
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

} // namespace vx

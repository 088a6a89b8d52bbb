#include "engine/platform/LocalStore.h"

#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"

#include <QDir>
#include <QJsonDocument>
#include <QLockFile>
#include <QStandardPaths>

namespace vx {

namespace {

/// The object in the file: empty when the file is missing or holds no object, none when it exists but cannot be read.
std::optional<QJsonObject> readObject(const QString& path, QString& problem) {
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        return std::nullopt;
    }
    return QJsonDocument::fromJson(content).object();
}

QJsonObject readObject(const QString& path) {
    QString problem;
    return readObject(path, problem).value_or(QJsonObject());
}

} // namespace

LocalStore& LocalStore::Obj() {
    return Runtime::get<LocalStore>();
}

void LocalStore::set(const QString& key, const QJsonValue& value) {
    if (values.value(key) == value)
        return;
    values.insert(key, value);
    unsaved.insert(key);
    if (const auto problem = save(values, unsaved))
        saveFailed(*problem);
    else
        unsaved.clear();
}

FileLocalStore::FileLocalStore(const QString& path, Output output)
    : LocalStore(readObject(path)), path(path), output(std::move(output)) {}

QString FileLocalStore::defaultPath() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // The generic folder is shared between apps there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantorix";
#endif
    return folder + "/VantorixSO.json";
}

std::optional<QString> FileLocalStore::save(const QJsonObject& values, const std::set<QString>& changed) {
    const auto problem = [&]() -> std::optional<QString> {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            return "cannot make the folder " + folder;

        // Another run may be saving. A lock that cannot even be made means that the folder takes no new file, and the
        // write below finds that out with the system's own reason, such as a full disk.
        QLockFile lock(path + ".lock");
        if (!lock.tryLock(int(LOCK_PATIENCE.count())) && lock.error() == QLockFile::LockFailedError)
            return QString("another run of the client holds the file");

        QString unreadable;
        std::optional<QJsonObject> content = readObject(path, unreadable);
        if (!content)
            return "cannot read the file: " + unreadable;
        for (const QString& key : changed) {
            if (values.contains(key))
                content->insert(key, values.value(key));
            else
                content->remove(key);
        }
        return write(*content);
    }();
    if (problem)
        Debug::report("Cannot write " + path + ": " + *problem);
    return problem;
}

std::optional<QString> FileLocalStore::write(const QJsonObject& content) {
    const std::unique_ptr<QSaveFile> file = output ? output(path) : std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return file->errorString();
    file->setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = QJsonDocument(content).toJson();
    // Qt 6.4's `commit()` puts the new file in place even when what it buffered could not be written, so each step is
    // checked, and at the first that fails the new file is let go and the old one stays.
    if (file->write(bytes) == bytes.size() && file->flush() && file->commit())
        return std::nullopt;
    const QString reason = file->errorString();
    file->cancelWriting();
    return reason;
}

} // namespace vx

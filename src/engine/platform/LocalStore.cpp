#include "engine/platform/LocalStore.h"

#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace vx {

namespace {

QJsonObject readObject(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

LocalStore& LocalStore::Obj() {
    return Runtime::get<LocalStore>();
}

void LocalStore::set(const QString& key, const QJsonValue& value) {
    if (values.value(key) == value)
        return;
    values.insert(key, value);
    save();
}

FileLocalStore::FileLocalStore(const QString& path) : LocalStore(readObject(path)), path(path) {}

QString FileLocalStore::defaultPath() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // The generic folder is shared between apps there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantorix";
#endif
    return folder + "/VantorixSO.json";
}

void FileLocalStore::save() {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(QJsonDocument(all()).toJson());
        if (file.commit())
            return;
    }
    Debug::report("Cannot write " + path + ": " + file.errorString());
}

} // namespace vx

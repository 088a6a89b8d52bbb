#pragma once

#include "engine/base/Guard.h"

#include <QDir>
#include <QTemporaryDir>

namespace vx {

/// A folder that lasts as long as the test, such as a package or an overlay.
class ScratchFolder {
public:
    QString path() const { return folder.path(); }

    void write(const QString& name, const QByteArray& content) const {
        QFile file(folder.filePath(name));
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw Error("cannot write " + file.fileName());
    }

private:
    QTemporaryDir folder;
};

} // namespace vx

#include "engine/net/Package.h"

#include "engine/base/Guard.h"
#include "engine/base/MappedFile.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vx {
namespace {

QString pathOf(const QString& address) {
    return textBefore(address, "?");
}

/// Backslashes and colons separate folders, drives and schemes elsewhere, so they are refused on every platform.
bool staysInside(const QString& path) {
    return !path.startsWith(u'/') && !path.contains(u'\\') && !path.contains(u':') && !path.contains(QChar::Null) &&
           !path.split(u'/').contains("..");
}

constexpr qint64 READ_PIECE = qint64(64) << 10;

QByteArray readFile(const QString& path, qint64 sizeLimit = Package::NO_SIZE_LIMIT) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path + ": " + file.errorString());
    if (sizeLimit < 0)
        return file.readAll();
    // What a special file says of its size may be wrong, so no more than a byte past the limit is read. It is read in
    // small pieces: one buffer as large as the limit would raise malloc's threshold for mapping blocks of their own,
    // and the pictures decoded after it would then stay in the heap once they are freed.
    QByteArray content;
    while (file.size() <= sizeLimit && content.size() <= sizeLimit) {
        const QByteArray piece = file.read(std::min<qint64>(READ_PIECE, sizeLimit + 1 - content.size()));
        if (piece.isEmpty())
            break;
        content += piece;
    }
    if (file.size() > sizeLimit || content.size() > sizeLimit)
        throw Error(path + ": it holds more than the " + mebibytes(sizeLimit) + " that such a file may have");
    return content;
}

} // namespace

Package& Package::Obj() {
    return Runtime::get<Package>();
}

Package::Package(QString folder, QString overlayFolder)
    : folder(std::move(folder)), overlayFolder(std::move(overlayFolder)) {}

QString Package::locate(const QString& address) const {
    const std::vector<QString> versions = versionsOf(address);
    return versions.empty() ? QString() : versions.back();
}

QByteArray Package::read(const QString& address, qint64 sizeLimit) const {
    return readFile(requiredVersionsOf(address).back(), sizeLimit);
}

QByteArray Package::map(const QString& address) const {
    const QString path = requiredVersionsOf(address).back();
    // The overlay is there to be edited, and a mapped file that shrinks under the client would crash it.
    const auto mapped = path.startsWith(folder + u'/') ? MappedFile::map(path) : std::nullopt;
    return mapped ? *mapped : readFile(path);
}

std::vector<QByteArray> Package::readAllVersions(const QString& address, qint64 sizeLimit) const {
    std::vector<QByteArray> contents;
    for (const QString& path : requiredVersionsOf(address))
        contents.push_back(readFile(path, sizeLimit));
    return contents;
}

std::vector<QString> Package::versionsOf(const QString& address) const {
    const QString path = pathOf(address);
    std::vector<QString> versions;
    if (!staysInside(path))
        return versions;
    for (const QString& base : {folder, overlayFolder}) {
        if (const QString file = base + u'/' + path; !base.isEmpty() && QFileInfo(file).isFile())
            versions.push_back(file);
    }
    return versions;
}

std::vector<QString> Package::requiredVersionsOf(const QString& address) const {
    std::vector<QString> versions = versionsOf(address);
    if (versions.empty())
        throw Error(pathOf(address) + ": no such file in the package");
    return versions;
}

} // namespace vx

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx {

/// The client's data files. A file in the overlay folder takes the place of the package's file of the same path.
///
/// An address is a relative path, optionally followed by a query that is ignored. None can leave the two folders.
class Package {
public:
    /// The most that a configuration file may hold: many times the largest of ours, and little enough to parse at once.
    static constexpr qint64 CONFIGURATION_SIZE_LIMIT = qint64(4) << 20;
    static constexpr qint64 NO_SIZE_LIMIT = -1;

    /// Whoever starts the client installs it: `Runtime::install<Package>(folder, overlay)`.
    static Package& Obj();

    explicit Package(QString folder, QString overlayFolder = {});

    /// The path of the file that answers to the address, or the empty text when there is none.
    QString locate(const QString& address) const;

    /// The file's content. Throws an Error that names the file and the reason, also when it holds more than the limit.
    QByteArray read(const QString& address, qint64 sizeLimit = NO_SIZE_LIMIT) const;

    /// The same, for a file that the caller keeps for the whole run, as an atlas is. A large file of the package, which
    /// does not change while the client runs, is mapped rather than read (see `MappedFile`).
    QByteArray map(const QString& address) const;

    /// The content of the package's file and then of the overlay's, for a file whose versions are merged. Throws
    /// as `read` does.
    std::vector<QByteArray> readAllVersions(const QString& address, qint64 sizeLimit = NO_SIZE_LIMIT) const;

private:
    /// The files that exist, the package's first.
    std::vector<QString> versionsOf(const QString& address) const;
    std::vector<QString> requiredVersionsOf(const QString& address) const;

    QString folder;
    QString overlayFolder;
};

} // namespace vx

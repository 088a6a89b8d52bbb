#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vx {

/// Large files that are kept for the whole run, mapped into memory rather than read. Their pages cost memory only
/// while they are being read, and the system reads them again whenever they are needed. A mapping is never undone,
/// since copies of its bytes may be anywhere, and a file asked for again is mapped again only when it has changed.
namespace MappedFile {

/// The file's bytes; none when it is small, or cannot be mapped, and is better read.
std::optional<QByteArray> map(const QString& path);

/// Says that these bytes will not be read for a while. When they lie in a mapped file, the process gives back the
/// pages that hold them; otherwise this does nothing.
void rest(QByteArrayView bytes);

} // namespace MappedFile

} // namespace vx

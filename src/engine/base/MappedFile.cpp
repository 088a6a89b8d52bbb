#include "engine/base/MappedFile.h"

#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

namespace vx::MappedFile {

namespace {

/// Below this a file is read: a mapping costs system calls and at least a page.
constexpr qint64 SMALLEST_MAPPED = 64 * 1024;

/// Mappings are made on any thread, and rested on the decoding threads.
std::mutex guard;

/// By path, size and time of change. Never destroyed, like the mappings.
QHash<QString, QByteArray>& mappings() {
    static auto& all = *new QHash<QString, QByteArray>;
    return all;
}

class OpenFile {
public:
    explicit OpenFile(const QString& path)
        : descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    int descriptor;
};

} // namespace

std::optional<QByteArray> map(const QString& path) {
    const OpenFile file(path);
    struct stat status{};
    if (file.descriptor < 0 || ::fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < SMALLEST_MAPPED)
        return std::nullopt;
    const QString key =
        QString("%1|%2|%3.%4").arg(path).arg(status.st_size).arg(status.st_mtim.tv_sec).arg(status.st_mtim.tv_nsec);
    const std::scoped_lock lock(guard);
    if (const auto known = mappings().constFind(key); known != mappings().cend())
        return *known;
    void* const start = ::mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file.descriptor, 0);
    if (start == MAP_FAILED)
        return std::nullopt;
    return *mappings().insert(key, QByteArray::fromRawData(static_cast<const char*>(start), status.st_size));
}

void rest(QByteArrayView bytes) {
    const auto* const begin = reinterpret_cast<const char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const std::scoped_lock lock(guard);
    for (const QByteArray& mapping : std::as_const(mappings())) {
        if (begin < mapping.constData() || end > mapping.constEnd())
            continue;
        // Only whole pages can go, and the mapping starts on one.
        const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
        const std::uintptr_t first = (std::uintptr_t(begin) + page - 1) / page * page;
        const std::uintptr_t last = std::uintptr_t(end) / page * page;
        // The mapping is never written, so its pages are the file's, which the system reads again on demand.
        if (first < last)
            ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
        return;
    }
}

} // namespace vx::MappedFile

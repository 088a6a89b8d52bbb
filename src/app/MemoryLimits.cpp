#include "app/MemoryLimits.h"

#include "engine/base/Text.h"

#include <QDBusConnection>
#include <QSemaphore>
#include <QThreadPool>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>

namespace vx {
namespace {

/// Every thread that allocates would otherwise reserve 64 MiB of address space for a heap of its own, which took the
/// client from 300 MiB to 950 MiB.
constexpr int HEAPS = 2;
/// Above the 370 MiB of address space that the client takes at a table, with room for more tables. Below it GLib and
/// fontconfig, which do not survive a failed allocation, were seen to crash at start.
constexpr rlim_t LEAST_ADDRESS_SPACE = rlim_t(512) << 20;
constexpr int MOST_DRAWING_THREADS = 4;
constexpr int THREAD_START_PATIENCE_MS = 2000;

bool canStartThread() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

std::optional<QString> prepareForTheMemoryLimit() {
    ::mallopt(M_ARENA_MAX, HEAPS);
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= LEAST_ADDRESS_SPACE)
        return std::nullopt;
    return "the limit on address space lets Vantorix have " + mebibytes(qint64(limit.rlim_cur)) + ", and it needs " +
           mebibytes(qint64(LEAST_ADDRESS_SPACE)) + " (see ulimit -v)";
}

QtThreads startQtThreads() {
    if (!canStartThread())
        return QtThreads::Missing;
    // The keyring and the accessibility of the window speak D-Bus, whose thread Qt starts on first use and then waits
    // for.
    QDBusConnection::sessionBus();

    QThreadPool& pool = *QThreadPool::globalInstance();
    const int count = std::clamp(QThread::idealThreadCount(), 1, MOST_DRAWING_THREADS);
    pool.setMaxThreadCount(count);
    pool.setExpiryTimeout(-1);
    // Each task holds its thread until all have one, so that every task has a thread of its own. A thread that the
    // system could not make never runs its task, and keeps its place in the pool: the others still do the work. A task
    // that starts late must still find the semaphores, so they are shared.
    struct Start {
        QSemaphore started;
        QSemaphore mayEnd;
    };
    const auto start = std::make_shared<Start>();
    for (int index = 0; index < count; ++index) {
        pool.start([start] {
            start->started.release();
            start->mayEnd.acquire();
        });
    }
    const bool hasAll = start->started.tryAcquire(count, THREAD_START_PATIENCE_MS);
    const bool hasAny = hasAll || start->started.available() > 0;
    start->mayEnd.release(count);
    if (hasAll)
        return QtThreads::Started;
    return hasAny ? QtThreads::StartedSome : QtThreads::Missing;
}

QString lackOfMemory() {
    return QStringLiteral("there is not enough memory left for Vantorix");
}

} // namespace vx

#include "app/MemoryLimits.h"

#include "engine/base/Text.h"

#include <QDBusConnection>
#include <QSemaphore>
#include <QThreadPool>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace vx {
namespace {

/// Every thread that allocates would otherwise reserve 64 MiB of address space for a heap of its own, which took the
/// client from 300 MiB to 950 MiB. A third heap lets the thread that reads the fonts at start wait less for the one
/// that the threads decoding pictures share, which drew the login screen 2 to 5 ms sooner; under a limit on address
/// space the client keeps to two, and so 64 MiB more room.
constexpr int HEAPS = 3;
constexpr int HEAPS_UNDER_A_LIMIT = 2;
/// Above the 370 MiB of address space that the client takes at a table, with room for more tables. Below it GLib and
/// fontconfig, which do not survive a failed allocation, were seen to crash at start.
constexpr rlim_t LEAST_ADDRESS_SPACE = rlim_t(512) << 20;
constexpr int MOST_DRAWING_THREADS = 4;
constexpr int THREAD_START_PATIENCE_MS = 2000;

/// Whether the system has room for two more threads at once: the one of D-Bus, which Qt would wait for without end,
/// and the first of the pool.
bool canStartTwoThreads() {
    std::promise<void> mayEnd;
    std::thread first;
    bool hasRoom = false;
    try {
        first = std::thread([waiting = mayEnd.get_future()] { waiting.wait(); });
        std::thread([] {}).join();
        hasRoom = true;
    } catch (const std::system_error&) {
        hasRoom = false;
    }
    mayEnd.set_value();
    if (first.joinable())
        first.join();
    return hasRoom;
}

} // namespace

std::optional<QString> prepareForTheMemoryLimit() {
    rlimit limit{};
    const bool isLimited = ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    ::mallopt(M_ARENA_MAX, isLimited ? HEAPS_UNDER_A_LIMIT : HEAPS);
    if (!isLimited || limit.rlim_cur >= LEAST_ADDRESS_SPACE)
        return std::nullopt;
    return "the limit on address space lets Vantorix have " + mebibytes(qint64(limit.rlim_cur)) + ", and it needs " +
           mebibytes(qint64(LEAST_ADDRESS_SPACE)) + " (see ulimit -v)";
}

// Each task holds its thread until all have one, so that every task has a thread of its own, or until the patience
// runs out. A thread that the system could not make never runs its task, and keeps its place in the pool: the others
// still do the work. A task that starts late must still find the semaphores, so they are shared.
struct QtThreadStart::Progress {
    int count = 0;
    QSemaphore started;
    QSemaphore mayEnd;
    std::atomic<int> running = 0;

    void arrive() {
        started.release();
        if (++running == count)
            mayEnd.release(count);
    }
    void holdThread() { mayEnd.tryAcquire(1, THREAD_START_PATIENCE_MS); }
};

QtThreadStart::QtThreadStart() {
    if (!canStartTwoThreads()) {
        known = QtThreads::Missing;
        return;
    }
    QThreadPool& pool = *QThreadPool::globalInstance();
    progress = std::make_shared<Progress>();
    progress->count = std::clamp(QThread::idealThreadCount(), 1, MOST_DRAWING_THREADS);
    pool.setMaxThreadCount(progress->count);
    pool.setExpiryTimeout(-1);
    // Asking for a connection by a name that none has makes the thread of D-Bus at once, and nothing more. The first
    // of the pool makes the others and then connects to the session bus, which the keyring and the accessibility of
    // the window speak, and which may be slow to answer.
    [[maybe_unused]] const QDBusConnection none(QStringLiteral("vantorix"));
    pool.start([progress = progress, &pool] {
        progress->arrive();
        for (int index = 1; index < progress->count; ++index) {
            pool.start([progress] {
                progress->arrive();
                progress->holdThread();
            });
        }
        QDBusConnection::sessionBus();
        progress->holdThread();
    });
}

QtThreads QtThreadStart::outcome() {
    if (known)
        return *known;
    const bool hasAll = progress->started.tryAcquire(progress->count, THREAD_START_PATIENCE_MS);
    const bool hasAny = hasAll || progress->started.available() > 0;
    progress->mayEnd.release(progress->count);
    known = hasAll ? QtThreads::Started : hasAny ? QtThreads::StartedSome : QtThreads::Missing;
    return *known;
}

QString lackOfMemory() {
    return QStringLiteral("there is not enough memory left for Vantorix");
}

} // namespace vx

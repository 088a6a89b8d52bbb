#include "engine/base/Guard.h"

#include "engine/base/Debug.h"

namespace vx {

namespace {

int eventDepth = 0;

std::vector<std::function<void()>>& garbage() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

} // namespace

void guarded(const std::function<void()>& event) noexcept {
    ++eventDepth;
    try {
        event();
    } catch (const std::bad_alloc& error) {
        reportFailure(QString::fromUtf8(error.what()));
        allocationFailed()();
    } catch (const std::exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    } catch (...) {
        reportFailure("unknown failure");
    }
    --eventDepth;
    collectGarbage();
}

void reportFailure(const QString& description) noexcept {
    Debug::handleError(description);
    failureReported()(description);
}

Signal<QString>& failureReported() {
    static Signal<QString> signal;
    return signal;
}

Signal<>& allocationFailed() {
    static Signal<> signal;
    return signal;
}

void destroyBetweenEvents(std::function<void()> destroy) {
    garbage().push_back(std::move(destroy));
}

void collectGarbage() noexcept {
    if (eventDepth > 0)
        return;
    ++eventDepth;
    while (!garbage().empty()) {
        for (const auto& destroy : std::exchange(garbage(), {}))
            destroy();
    }
    --eventDepth;
}

} // namespace vx

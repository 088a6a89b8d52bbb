/*
 * Runs the queued jobs on several threads, the calling one included, and reports a failure once
 * they have ended.
 */
#include "support/Jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace vx::pack {

void Jobs::run() {
    // Emptied first, so the object can be filled again even if run throws.
    const auto jobs = std::exchange(pending, {});
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the workers, so errors is complete when read below.
        std::vector<std::jthread> workers;
        // An unknown core count is reported as 0; the caller then does the work alone.
        while (workers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), jobs.size()))
            workers.emplace_back(work);
        work();
    }
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace vx::pack

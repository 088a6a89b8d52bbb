#pragma once

#include <future>
#include <system_error>
#include <type_traits>

namespace vx {

/// Starts the work on a thread of its own, so that its result is ready when it is asked for. Where the system has no
/// thread to give, as when the client has used up its memory, the work is done where its result is first asked for,
/// and a future that nobody asks does no work at all.
template <typename Work>
std::future<std::invoke_result_t<Work&>> runAhead(Work work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

/// Whether the work of a future from `runAhead` is still going on elsewhere. Work that was put off is not: it is done
/// once it is asked for.
template <typename Future>
bool isRunningAhead(const Future& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

} // namespace vx

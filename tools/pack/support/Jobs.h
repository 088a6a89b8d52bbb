#pragma once

#include <functional>
#include <vector>

namespace vx::pack {

/// Independent pieces of work that run side by side on all cores.
class Jobs {
public:
    void add(std::function<void()> job) { pending.push_back(std::move(job)); }

    /// Runs and forgets the jobs. If some fail, throws the error of the one added first, whatever the timing.
    void run();

private:
    std::vector<std::function<void()>> pending;
};

} // namespace vx::pack

#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vx {

namespace detail {

/// A closure's hold on life, shared between whoever calls the closure and the lifetime that can end it.
class Binding {
public:
    virtual ~Binding() = default;
    virtual bool isActive() const = 0;
    virtual void release() = 0;
};

} // namespace detail

/// The span in which an owner wants to be called back. Every subscription, timer, tween and reply is registered with
/// one, and is silent and released once it ends.
///
/// Ending is not final: what is registered afterwards belongs to a new span. A member `Lifetime countdown` is therefore
/// also the handle of a timer: end it, then start the next one on it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    void end();

    /// Whether anything registered here can still be called.
    bool isInUse() const;

    /// Runs the clean-up when the lifetime next ends. Later clean-ups run first.
    void onEnd(std::function<void()> cleanUp);

    void adopt(const std::shared_ptr<detail::Binding>& binding);

private:
    std::vector<std::weak_ptr<detail::Binding>> bindings;
    std::vector<std::function<void()>> cleanUps;
};

/// Lets one subscription or timer be cancelled before its lifetime ends. Dropping the handle cancels nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Binding> binding) : binding(std::move(binding)) {}

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<detail::Binding> binding;
};

} // namespace vx

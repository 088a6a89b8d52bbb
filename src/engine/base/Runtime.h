#pragma once

#include "engine/base/Managed.h"

#include <typeindex>
#include <unordered_map>

namespace vx {

/// One run of the client. It owns everything of which there is just one (the clock, the settings, the screen stack,
/// pools, open forms), so that no state is static and every test starts from nothing.
///
/// A class hides its slot behind its own accessor: `static Language& Obj() { return Runtime::get<Language>(); }`.
/// Objects are let go in the reverse order of their making, and their destructors must not ask for others.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The run's `T`, made on first use. Throws for an interface that nobody has installed.
    template <typename T>
    static T& get() {
        if (T* existing = find<T>())
            return *existing;
        if constexpr (std::default_initializable<T>)
            return install<T>();
        else
            throwMissing(typeid(T));
    }

    /// The run's `T`, or null. Never makes one.
    template <typename T>
    static T* find() {
        return static_cast<T*>(lookUp(typeid(T)));
    }

    /// Makes an `Actual` and lets it serve as the run's `T`, in place of any earlier one.
    template <typename T, std::derived_from<T> Actual = T, typename... Args>
    static Actual& install(Args&&... args) {
        std::shared_ptr<Actual> object;
        if constexpr (std::derived_from<Actual, Managed>)
            object = make<Actual>(std::forward<Args>(args)...);
        else
            object = std::make_shared<Actual>(std::forward<Args>(args)...);
        adopt<T>(object);
        return *object;
    }

    /// Lets an existing object serve as the run's `T`.
    template <typename T>
    static void adopt(std::shared_ptr<T> object) {
        store(typeid(T), std::move(object));
    }

    /// Lets go of the run's `T`, if any. Only a `Managed` object may be dropped from inside its own methods.
    template <typename T>
    static void drop() {
        remove(typeid(T));
    }

private:
    static void* lookUp(std::type_index type);
    static void store(std::type_index type, std::shared_ptr<void> object);
    static void remove(std::type_index type);
    [[noreturn]] static void throwMissing(std::type_index type);

    std::unordered_map<std::type_index, std::shared_ptr<void>> objects;
    std::vector<std::type_index> order;
};

} // namespace vx

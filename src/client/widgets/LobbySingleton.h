#pragma once

#include "engine/base/Runtime.h"
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <vector>

namespace vx {

/// What has to go when the lobby does, so that nothing of one player or language is left for the next.
class LobbyTeardown {
public:
    using Step = void (*)();

    /// Adding a step twice keeps it once: `LobbyTeardown::add(&Pool<Row>::clear)`.
    static void add(Step step) {
        auto& steps = Runtime::get<LobbyTeardown>().steps;
        if (std::ranges::find(steps, step) == steps.end())
            steps.push_back(step);
    }

    /// Runs each step once, the newest first, and also those that a step adds.
    static void run() {
        auto& steps = Runtime::get<LobbyTeardown>().steps;
        while (!steps.empty()) {
            const Step step = steps.back();
            steps.pop_back();
            step();
        }
    }

private:
    std::vector<Step> steps;
};

/// Makes a form one of a kind: it is built on first use, and closed and dropped with the lobby.
///
///     class GameGuide : public ModalForm, public LobbySingleton<GameGuide> { ... };
///
/// The form needs a public default constructor. Its public `Close()` or `close()`, if it has one, runs before it is
/// dropped, shown or not. A controller, which is no display object itself, also has a public `bool isOpen() const`.
template <typename Form>
class LobbySingleton {
public:
    static Form& Obj() {
        if (!IsCreated())
            LobbyTeardown::add(&DestroyInstance);
        return Runtime::get<Form>();
    }

    static bool IsCreated() { return Runtime::find<Form>() != nullptr; }
    static bool IsShown() { return ifShown() != nullptr; }

    /// The form while it is on the display, else null. Never builds one.
    static Form* ifShown() {
        Form* const form = Runtime::find<Form>();
        if constexpr (std::derived_from<Form, DisplayObject>)
            return form && form->parent() ? form : nullptr;
        else
            return form && form->isOpen() ? form : nullptr;
    }

    static void DestroyInstance() {
        Form* const form = Runtime::find<Form>();
        if (!form)
            return;
        if constexpr (requires { form->Close(); })
            form->Close();
        else if constexpr (requires { form->close(); })
            form->close();
        if constexpr (std::derived_from<Form, DisplayObject>)
            form->removeFromParent();
        Runtime::drop<Form>();
    }
};

} // namespace vx

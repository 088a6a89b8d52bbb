#pragma once

#include "engine/display/Sprite.h"

namespace vx {

/// The three layers on which the client is drawn. They join the engine's root when they are first asked for.
/// What lies on them is their users' business.
class DisplayLayers {
public:
    static DisplayLayers& Obj();
    DisplayLayers();

    /// Holds only the screen that is shown.
    Sprite& screenLayer() const { return *screens; }
    /// Menus and notices above the screen.
    Sprite& menuLayer() const { return *menus; }
    /// Forms, alerts and confirmations.
    Sprite& topLayer() const { return *top; }

private:
    std::shared_ptr<Sprite> holder = make<Sprite>();
    std::shared_ptr<Sprite> screens = holder->add<Sprite>();
    std::shared_ptr<Sprite> menus = holder->add<Sprite>();
    std::shared_ptr<Sprite> top = holder->add<Sprite>();
};

} // namespace vx

#pragma once

#include "client/session/ISocket.h"
#include "client/session/Screen.h"
#include "client/widgets/DisplayLayers.h"

namespace vx {

class IGameScreen;
class IPreloader;

/// The stack of screens. It shows the top one and delivers every message to all of them. A screen that leaves the stack
/// is neither closed nor destroyed: that is its owner's business.
class Director {
public:
    using Screens = std::vector<std::shared_ptr<Screen>>;

    static Director& instance();
    static IPreloader* Preloader() { return instance().host; }
    static std::shared_ptr<ISocket> getNewSignalSocket();

    /// Puts the display layers on the stage.
    void initialize(IPreloader& preloader);

    /// The name of the lobby's screen, in the player's language.
    QString LOBBY_SCREEN_NAME;

    Sprite& ScreenLayer() const { return DisplayLayers::Obj().screenLayer(); }
    Sprite& MenuLayer() const { return DisplayLayers::Obj().menuLayer(); }
    Sprite& TopLayer() const { return DisplayLayers::Obj().topLayer(); }
    /// Forms that fill the stage hide both layers while they are shown.
    void showMenuAndScreenLayers(bool visible);

    /// Bottom first. Walk a copy when the walk may close screens.
    const Screens& screens() const { return stack; }
    /// The open tables, bottom first.
    std::vector<std::shared_ptr<IGameScreen>> gameScreens() const;
    bool contains(const Screen& screen) const;

    /// The top of the stack; null when it is empty.
    Screen* GetFocusScreen();
    /// These two look from the top down, and give null when no screen fits. In the host's own window, the view of
    /// the host itself, the screen is the one that is no table.
    Screen* getExistingScreenByName(const QString& name) const;
    Screen* getScreenByView(const DisplayObject& view) const;

    /// Covers the top screen with this one, which gets `enter` and `focus` also when it was on the stack already.
    void push(Screen& screen);
    /// When the screen was the top, the one below is shown and gets `focus`, unless the caller shows another.
    void remove(Screen& screen, bool showFocusScreen = true);
    /// Takes the top screen off and pushes this one, unless they are the same.
    void replace(Screen& screen);
    /// Brings a screen to the top with `focus` alone: nobody gets `enter` or `unfocus`.
    void SwapScreen(Screen& screen);
    /// Empties the stack without calling any screen.
    void clear() { stack.clear(); }

    /// Delivers from the top down, to the screens that were on the stack before the delivery and still are. With the
    /// debug switch off, a handler that fails does not keep the message from the screens below.
    void broadcastMessage(const Message& message);

    /// Raises a local event: `broadcastMessage(ConnClosedData())`.
    template <MessageRecord Event>
    void broadcastMessage(Event event) {
        broadcastMessage(Message::of(std::move(event)));
    }

private:
    bool needsMultipleWindows() const;
    void moveToTop(Screen& screen);
    void show(Screen& screen);

    IPreloader* host = nullptr;
    Screens stack;
};

} // namespace vx

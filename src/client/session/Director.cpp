/*
 * Keeps the open screens in a vector whose back is the top, and calls enter, focus, unfocus and
 * exit as that order changes. `moveToTop` changes the order, while `show` replaces what the screen
 * layer holds with one screen. With multiple windows the host's focused window decides the top, so
 * `GetFocusScreen` may reorder the stack before it answers.
 */
#include "client/session/Director.h"

#include "client/config/IPreloader.h"
#include "client/session/IGameScreen.h"
#include "client/session/SignalSocket.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

template <typename Predicate>
Screen* topMost(const Director::Screens& stack, Predicate fits) {
    const auto found = std::find_if(stack.rbegin(), stack.rend(), [&](const auto& screen) { return fits(*screen); });
    return found == stack.rend() ? nullptr : found->get();
}

void deliver(const Message& message, Screen& screen) {
    if (Debug::DEBUG())
        screen.messageHandler().handle(message);
    else
        guarded([&] { screen.messageHandler().handle(message); });
}

} // namespace

Director& Director::instance() {
    return Runtime::get<Director>();
}

std::shared_ptr<ISocket> Director::getNewSignalSocket() {
    return make<SignalSocket>(Runtime::get<ByteStreams>().newStream());
}

void Director::initialize(IPreloader& preloader) {
    host = &preloader;
    DisplayLayers::Obj();
}

void Director::showMenuAndScreenLayers(bool visible) {
    ScreenLayer().setVisible(visible);
    MenuLayer().setVisible(visible);
}

std::vector<std::shared_ptr<IGameScreen>> Director::gameScreens() const {
    std::vector<std::shared_ptr<IGameScreen>> tables;
    for (const auto& screen : stack) {
        if (auto table = std::dynamic_pointer_cast<IGameScreen>(screen))
            tables.push_back(std::move(table));
    }
    return tables;
}

bool Director::contains(const Screen& screen) const {
    return topMost(stack, [&](const Screen& each) { return &each == &screen; }) != nullptr;
}

Screen* Director::GetFocusScreen() {
    if (needsMultipleWindows()) {
        // A focused view that belongs to no screen on the stack leaves the order as it is.
        if (Screen* focused = getScreenByView(host->GetFocusWindowView()))
            moveToTop(*focused);
    }
    return stack.empty() ? nullptr : stack.back().get();
}

Screen* Director::getExistingScreenByName(const QString& name) const {
    return topMost(stack, [&](const Screen& screen) { return screen.name() == name; });
}

Screen* Director::getScreenByView(const DisplayObject& view) const {
    const bool isHostsWindow = &view == &IPreloader::hostView();
    return topMost(stack,
                   [&](const Screen& screen) { return isHostsWindow ? !screen.isGameScreen : &screen == &view; });
}

void Director::push(Screen& screen) {
    // Holds the screen until the calls below are done, even if one of them drops its other owners.
    const auto held = shared(&screen);
    // A table in multiple windows skips this: it stays out of the shared layer, and the screen
    // that was on top gets no `unfocus`.
    if (!screen.isGameScreen || !needsMultipleWindows()) {
        if (Screen* covered = GetFocusScreen())
            covered->unfocus();
        show(screen);
    }
    moveToTop(screen);
    if (Debug::DEBUG())
        Debug::log("Enter Screen >> " + screen.name());
    screen.enter();
    screen.focus();
}

void Director::remove(Screen& screen, bool showFocusScreen) {
    const auto held = shared(&screen);
    // Asked before the erase, after which another screen would be the top.
    const bool wasTop = GetFocusScreen() == &screen;
    if (wasTop)
        screen.unfocus();
    screen.removeFromParent();
    screen.exit();
    std::erase(stack, held);
    if (Debug::DEBUG())
        Debug::log("Exit Screen >> " + screen.name());
    // With a lobby below a table, removing the table shows and focuses the lobby. Removing the
    // lobby leaves the table as it was, with no further `focus`.
    if (Screen* top = wasTop && showFocusScreen ? GetFocusScreen() : nullptr) {
        show(*top);
        top->focus();
    }
}

void Director::replace(Screen& screen) {
    Screen* const top = GetFocusScreen();
    if (top == &screen)
        return;
    // Passing false keeps the screen below from being shown and focused just before the new one
    // covers it. Replacing B in the stack A, B by C gives A, C.
    if (top)
        remove(*top, false);
    push(screen);
}

void Director::SwapScreen(Screen& screen) {
    if (!needsMultipleWindows())
        show(screen);
    moveToTop(screen);
    screen.focus();
}

void Director::broadcastMessage(const Message& message) {
    // The copy shares ownership, so a handler may push or remove screens without upsetting the
    // walk.
    Screens receivers;
    std::copy_if(stack.rbegin(), stack.rend(), std::back_inserter(receivers),
                 [&](const auto& screen) { return screen->messageHandler().handles(message); });
    for (const auto& screen : receivers) {
        if (contains(*screen))
            deliver(message, *screen);
        // Read after the delivery, so the handler itself can still set it. A blocking screen that
        // does not handle this message is not among the receivers and stops nothing.
        if (screen->blockMessage)
            break;
    }
}

bool Director::needsMultipleWindows() const {
    return host && host->NeedMultipleWindows();
}

void Director::moveToTop(Screen& screen) {
    // Taken before the erase, since the stack may hold the last other reference.
    auto held = shared(&screen);
    std::erase(stack, held);
    stack.push_back(std::move(held));
}

void Director::show(Screen& screen) {
    auto held = shared(&screen);
    ScreenLayer().removeChildren();
    ScreenLayer().addChild(std::move(held));
}

} // namespace vx

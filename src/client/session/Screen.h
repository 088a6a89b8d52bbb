#pragma once

#include "client/protocol/Message.h"
#include "engine/base/IState.h"
#include "engine/layout/Converter.h"
#include "engine/layout/UIHolder.h"

#include <map>

namespace vx {

/// What a table screen tells the server when it closes. Other screens ignore it.
struct CloseOptions {
    bool doNotSendServerAnything = false;
    bool sendQuitObserveTable = true;
};

/// Where the turn notices may lie over a screen, in its own space.
struct NoticeRoom {
    /// A strip along an edge. The first notice lies at its start and the next ones follow away from it; in a strip
    /// that is filled upward on the right of the stage, they keep to its right side.
    struct Lane {
        QRectF area;
        /// The bottom, the left or the right edge.
        Qt::Edge start = Qt::BottomEdge;
    };
    /// Filled in this order.
    std::vector<Lane> lanes;
    /// What the notices must leave uncovered besides the screen's buttons.
    std::vector<const DisplayObject*> uncovered;
    /// Where panels that come and go stand when they show, which the notices leave free all the time. The buttons in
    /// them are not counted apart.
    std::vector<std::pair<const DisplayObject*, QRectF>> reserved;
};

/// The base of every full screen. While it is on the `Director`'s stack, shown or not, it gets the messages for which
/// it has handlers:
///
///     on<RoomListData>(&UILobbyScreen::handleRoomList);
///     onOwnTable<BetNoticeData>(&NNGameScreen::handleBetNotice);
///     screen.onOwnTable<PlayerQuitData>(lifetime, [this](const auto& quit) { unseat(quit.userId); }); // A
///     collaborator.
///
/// A handler takes the record or nothing. Several handlers of one message run in the order of their registration.
class Screen : public UIHolder, public IState {
public:
    explicit Screen(UISettings settings = {}) : UIHolder(std::move(settings)) {}

    /// The screens below this one do not get what it handles.
    bool blockMessage = false;
    QString screenTitle;
    bool isGameScreen = false;

    void enter() override {}
    void exit() override;
    virtual void focus() {}
    virtual void unfocus() {}
    virtual void Close(CloseOptions /*options*/ = {}) {}
    /// None keeps the notices off the screen.
    virtual NoticeRoom noticeRoom() const { return {}; }
    /// Where the notices lie over the screen now, in its space, for a part that makes way for them.
    virtual void noticesLaidOut(const std::vector<QRectF>& /*places*/) {}

    /// Lets a sub-state take the messages in this screen's place.
    void changeState(std::shared_ptr<Screen> next);
    /// The same with a new sub-state of that class, made from this screen and the further arguments, ten in all at
    /// most.
    template <std::derived_from<Screen> State, typename... Args>
    void changeState(Args&&... arguments) {
        changeState(Converter::instance<State>(*this, std::forward<Args>(arguments)...));
    }
    Screen& messageHandler() { return state ? *state : *this; }

    bool handles(const Message& message) const;
    void handle(const Message& message);

    /// Registers a method of the screen itself, once: it stays registered while the screen waits in a pool.
    template <MessageRecord Record, typename Method, std::derived_from<Screen> Self>
    void on(Method Self::* method) {
        on<Record>(existence, callerOf<Record>(method));
    }

    template <MessageRecord Record, typename Handler>
    void on(Lifetime& lifetime, Handler handler) {
        handlers[Record::code].connect(lifetime, [handler = std::move(handler)](const Message& message) mutable {
            if (const Record* record = message.as<Record>())
                call(handler, *record);
        });
    }

    /// The same two, for only the messages of the table after which this screen is named.
    template <MessageRecord Record, typename Method, std::derived_from<Screen> Self>
    void onOwnTable(Method Self::* method) {
        onOwnTable<Record>(existence, callerOf<Record>(method));
    }

    template <MessageRecord Record, typename Handler>
    void onOwnTable(Lifetime& lifetime, Handler handler) {
        on<Record>(lifetime, [this, handler = std::move(handler)](const Record& record) mutable {
            if (!record.tableActorId.isEmpty() && record.tableActorId == name())
                call(handler, record);
        });
    }

private:
    template <typename Handler, typename Record, typename... Object>
    static void call(Handler& handler, const Record& record, Object*... object) {
        if constexpr (std::invocable<Handler&, Object*..., const Record&>)
            std::invoke(handler, object..., record);
        else
            std::invoke(handler, object...);
    }

    template <typename Record, typename Method, typename Self>
    auto callerOf(Method Self::* method) {
        return [this, method](const Record& record) { call(method, record, static_cast<Self*>(this)); };
    }

    std::shared_ptr<Screen> state;
    std::map<std::string_view, Signal<Message>> handlers;
    Lifetime existence;
};

} // namespace vx

/*
 * Forwards calls made through ILobby to the lobby screen. It looks the screen up at each call and
 * keeps no pointer, so the lobby may be destroyed and created again in between. While there is
 * none, the calls that go through lobby() do nothing or answer null.
 */
#pragma once

#include "client/session/ILobby.h"
#include "screens/lobby/UILobbyScreen.h"

namespace vx {

/// Passes the calls of the lower layers on to the lobby, while there is one.
class CurrentLobby final : public ILobby {
public:
    // A reference cannot be null, so this goes through Obj() and not through lobby().
    Screen& screen() override { return UILobbyScreen::Obj(); }
    bool IsShown() const override { return UILobbyScreen::IsShown(); }
    LobbyScreenData* lobbyData() override { return lobby() ? &lobby()->lobbyData : nullptr; }
    void CloseAllScreens() override { UILobbyScreen::CloseAllScreens(); }
    void DestroyInstance() override { UILobbyScreen::DestroyInstance(); }

    void StartAllTimers(bool run) override {
        if (lobby())
            lobby()->leaderBoardPoll.StartRequestOnlinePlayersTimer(run);
    }

    void requestLeaderBoardData(const QString& type, Callback<const LeaderBoardData*> onReply) override {
        // Without a lobby the null answer comes before this call returns, so callers must be ready
        // for an immediate reply.
        if (lobby())
            lobby()->leaderBoardPoll.requestLeaderBoardData(type, onReply);
        else
            onReply(nullptr);
    }

    void refreshBalance(bool force) override {
        if (lobby())
            lobby()->lobbyData.refreshBalance(force);
    }

    void animateNewsIfVisible(bool animate) override {
        if (lobby())
            lobby()->animateNewsIfVisible(animate);
    }

    void addBackgroundClickHandler(Lifetime& whileOpen, std::function<void()> action) override {
        if (lobby())
            lobby()->addBackgroundClickHandler(whileOpen, std::move(action));
    }

private:
    // Null while no lobby exists, so test the result before using it.
    static UILobbyScreen* lobby() { return Runtime::find<UILobbyScreen>(); }
};

} // namespace vx

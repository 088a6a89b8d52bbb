#pragma once

#include "engine/base/Callback.h"

#include <QString>

namespace vx {

class LobbyScreenData;
class Screen;
struct LeaderBoardData;

/// What the layers below the lobby need of it. Only `screen` ever builds a lobby; without one the rest does nothing.
class ILobby {
public:
    virtual ~ILobby() = default;

    /// Builds the lobby when there is none.
    virtual Screen& screen() = 0;
    /// Whether a lobby exists and is on the display.
    virtual bool IsShown() const = 0;
    /// Null while there is no lobby.
    virtual LobbyScreenData* lobbyData() = 0;

    /// Starts or stops the leaderboard poll.
    virtual void StartAllTimers(bool run) = 0;
    /// Asks for the leaderboard of that type. The answer is null when it could not be had. None comes while the service
    /// is under maintenance, so whoever asked goes on waiting.
    virtual void requestLeaderBoardData(const QString& type, Callback<const LeaderBoardData*> onReply) = 0;
    /// Asks the server for the balances; unless forced, not more often than every few seconds.
    virtual void refreshBalance(bool force) = 0;

    /// A form that covers the lobby stops the news ticker while it is open. A covered lobby stops it by itself.
    virtual void animateNewsIfVisible(bool animate) = 0;
    /// Runs the action at each tap on the lobby until the lifetime ends: for a form that such a tap closes.
    virtual void addBackgroundClickHandler(Lifetime& whileOpen, std::function<void()> action) = 0;

    /// Closes every table screen without telling the server, and empties the screen stack.
    virtual void CloseAllScreens() = 0;
    /// Closes and drops the lobby, the table screens and all that is in the `LobbyTeardown`.
    virtual void DestroyInstance() = 0;
};

} // namespace vx

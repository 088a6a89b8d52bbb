#pragma once

namespace vx {

class Screen;

/// What the layers below the lobby need of it. Only `screen` ever builds a lobby; without one the rest does nothing.
class ILobby {
public:
    virtual ~ILobby() = default;

    /// Builds the lobby when there is none.
    virtual Screen& screen() = 0;
    /// Whether a lobby exists and is on the display.
    virtual bool IsShown() const = 0;

    /// Starts or stops the leaderboard poll.
    virtual void StartAllTimers(bool run) = 0;
    /// Asks the server for the balances; unless forced, not more often than every few seconds.
    virtual void refreshBalance(bool force) = 0;

    /// Closes every table screen without telling the server, and empties the screen stack.
    virtual void CloseAllScreens() = 0;
    /// Closes and drops the lobby, the table screens and every form of theirs and of the account.
    virtual void DestroyInstance() = 0;
};

} // namespace vx

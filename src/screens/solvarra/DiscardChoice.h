#pragma once

#include "client/protocol/GameScreenData.h"
#include "engine/base/Signal.h"

namespace vx {

/// Decides when the player's discard goes to the server: a second before his time is up, so that he may change his mind
/// until then. Nothing goes out unless he has chosen.
class DiscardChoice {
public:
    /// How long before the server's limit the tile is sent.
    static constexpr Seconds SAFETY_MARGIN{1};

    explicit DiscardChoice(GameScreenData& gameData) : gameData(gameData) {}

    Signal<> sent;

    void open(Seconds timeLimit);
    void choose(int tileCode);
    /// A tile that waits is not sent.
    void close();

private:
    void send();

    GameScreenData& gameData;
    bool isOpen = false;
};

} // namespace vx

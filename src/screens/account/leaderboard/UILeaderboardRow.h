#pragma once

#include "client/protocol/HttpReplies.h"
#include "client/widgets/Flags.h"
#include "client/widgets/ViewSettings.h"
#include "engine/layout/UILabel.h"
#include "screens/account/StripedRow.h"

namespace vx {

/// One winner: the rank, a flag, the nickname and what was won.
class UILeaderboardRow : public StripedRow {
public:
    explicit UILeaderboardRow(UISettings settings = viewSettings("lobby_common/TMobileLeaderboardRow"))
        : StripedRow(std::move(settings)) {}

    void loadFrom(const LeaderBoardPlayerData& winner);
    /// Moves the columns apart by the offset.
    void resize(double textOffset, double backgroundWidth);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<UILabel> rank;
    Part<UILabel> username;
    Part<UILabel> totalAmount;
    std::shared_ptr<UICountryButton> flag;
};

/// The same row, narrow enough for the lobby.
class UILobbyLeaderboardRow : public UILeaderboardRow {
public:
    UILobbyLeaderboardRow() : UILeaderboardRow(viewSettings("lobby_common/TMobileLobbyLeaderboardRow")) {}
};

} // namespace vx

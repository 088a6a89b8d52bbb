#pragma once

#include "client/widgets/ScrollWindow.h"
#include "client/widgets/UITableGrid.h"
#include "screens/account/leaderboard/UILeaderboardRow.h"

#include <variant>

namespace vx {

/// The scrolling list of the winners.
class UILeaderboardRecordHolder : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// Builds the window through which the rows are seen. It comes before all else.
    void Setup(double width, double height, bool belongToLobby);
    void setRowWidth(double textOffset, double backgroundWidth);
    /// Shows the winners from the top.
    void refresh(const std::vector<LeaderBoardPlayerData>& winners);

private:
    void declareParts(PartBinder& parts) override;

    Part<UIImage> sliderTrack;
    Part<UIImage> sliderThumb;

    std::shared_ptr<ScrollWindow> window;
    std::optional<std::variant<UITableGrid<UILeaderboardRow>, UITableGrid<UILobbyLeaderboardRow>>> grid;
    double rowTextOffset = 0;
    double rowBackgroundWidth = 0;
};

} // namespace vx

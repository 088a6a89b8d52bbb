/*
 * Holds the winners in a grid inside a scroll window, with one of two row types fixed when the
 * window is built. A refill loads the rows, spaces their columns, and then tells the window how
 * tall the content has become.
 */
#include "screens/account/leaderboard/UILeaderboardRecordHolder.h"

namespace vx {

namespace {

constexpr int ALL_ON_ONE_PAGE = 0;

} // namespace

void UILeaderboardRecordHolder::declareParts(PartBinder& parts) {
    parts.bind("sliderTrack", sliderTrack);
    parts.bind("sliderThumb", sliderThumb);
}

void UILeaderboardRecordHolder::Setup(double width, double height, bool belongToLobby) {
    window = add<ScrollWindow>(QSizeF(width, height));
    window->setIndicator(sliderTrack, sliderThumb);
    if (belongToLobby)
        grid.emplace(std::in_place_type<UITableGrid<UILobbyLeaderboardRow>>, window->content(), ALL_ON_ONE_PAGE);
    else
        grid.emplace(std::in_place_type<UITableGrid<UILeaderboardRow>>, window->content(), ALL_ON_ONE_PAGE);
}

// The values are only stored here; rows already shown take them at the next refresh.
void UILeaderboardRecordHolder::setRowWidth(double textOffset, double backgroundWidth) {
    rowTextOffset = textOffset;
    rowBackgroundWidth = backgroundWidth;
}

void UILeaderboardRecordHolder::refresh(const std::vector<LeaderBoardPlayerData>& winners) {
    // The lambda is generic because the two grids are different types; std::visit calls it with
    // the one that Setup made.
    const auto fill = [&](auto& rows) {
        rows.loadFrom(winners);
        for (int index = 0; index < rows.numRows(); ++index)
            rows.getItemAt(index).resize(rowTextOffset, rowBackgroundWidth);
        window->setContentLength(rows.height());
    };
    // Before Setup the optional is empty and value() throws.
    std::visit(fill, grid.value());
    window->scrollTo(0);
}

} // namespace vx

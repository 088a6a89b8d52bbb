#pragma once

#include "client/protocol/HttpReplies.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ScrollWindow.h"
#include "client/widgets/UITableGrid.h"
#include "screens/account/reports/ReportWindow.h"

namespace vx {

/// One player of a finished game: what he won and the hand that he held, or else his place and his prize.
class UIRecordDetailRow : public ReportRow {
public:
    UIRecordDetailRow();
    explicit UIRecordDetailRow(UISettings settings);

    void loadFrom(const PlayerWinLoseRecordData& record);

private:
    void built() override;
    /// True when it holds cards rather than tiles.
    bool drawHand(Hand groups);

    std::shared_ptr<Sprite> handColumn;
};

/// One finished game, opened from the history or from a table's last-hand label.
class UIHistoryDetailForm : public ReportWindow, public LobbySingleton<UIHistoryDetailForm>, public WheelTarget {
public:
    static constexpr int PAGE_SIZE = 6;

    /// What stays to be seen behind the form.
    enum class Backdrop { Screens, Nothing };

    UIHistoryDetailForm() : ReportWindow("lobby_common/UIHistoryDetailForm") {}

    /// Opens when the answer to the latest request comes, unless the lobby has gone by then.
    void requestHistoryDetail(const QString& gameType, int detailId, Backdrop backdrop);
    void Close() override;
    bool scroll(const Wheel& wheel) override { return pageSelection->turnByWheel(wheel, grid->rowHeight()); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void Show(const HistoryDetailOutData& game, Backdrop backdrop);
    void describe(const HistoryDetailOutData& game);

    Part<VxButton> arrowIcon;
    Part<UILabel> headerTitle;
    Part<UIRecordDetailRow> historyDetailTitle;
    /// A cash game's players, dragged when there are more than the body holds; a tournament's places are paged.
    std::shared_ptr<ScrollWindow> rows;
    std::optional<UITableGrid<UIRecordDetailRow>> grid;
    std::vector<PlayerWinLoseRecordData> records;
    bool hidesScreens = false;
    Lifetime request;
};

} // namespace vx

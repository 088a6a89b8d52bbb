#pragma once

#include "engine/base/Managed.h"
#include "engine/base/Signal.h"
#include "engine/layout/IView.h"
#include "screens/lobby/LobbyId.h"
#include "screens/lobby/list/UILobbyTableRow.h"

namespace vx {

class BaseTableData;
class RealTableData;
class TournamentData;

/// One pooled row of the table list. It tells its view what to show of a table configuration, a running table or a
/// tournament, and reports taps on the join button.
class LobbyTableRow : public Managed, public IController {
public:
    /// Null for a lobby without a game.
    static std::shared_ptr<LobbyTableRow> Get(LobbyId lobby);
    /// Takes the row off the list and drops its listeners. Null does nothing.
    static void Dispose(const std::shared_ptr<LobbyTableRow>& row);
    /// Empties the pools.
    static void DestroyInstance();

    /// A tap, not a drag, that began and ended on the join button of this very item.
    Signal<BaseTableData&> joinTapped;

    UILobbyTableRowBase& view() override { return *view_; }
    void init() override;

    BaseTableData* tableData() const { return item; }
    void refresh(BaseTableData& tableData, double width, int index);
    /// Refreshes only the counts, the state and the join button.
    void refreshFromMiniUpdate();

protected:
    explicit LobbyTableRow(std::shared_ptr<UILobbyTableRowBase> view) : view_(std::move(view)) {}
    void build() override { init(); }
    virtual void returnToPool() = 0;

private:
    void showTable();
    void showTournament(const TournamentData& tournament);
    void showSeats(const RealTableData& table);
    void showStanding(const TournamentData& tournament);
    void startCountDown();

    std::shared_ptr<UILobbyTableRowBase> view_;
    BaseTableData* item = nullptr;
    /// Where the finger went down; none once the touch can no longer be a tap.
    std::optional<QPointF> press;
    Lifetime countDown;
};

} // namespace vx

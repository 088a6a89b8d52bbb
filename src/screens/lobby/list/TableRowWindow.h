#pragma once

#include "client/widgets/ScrollWindow.h"
#include "screens/lobby/LobbyId.h"

#include <map>

namespace vx {

class BaseTableData;
class LobbyTableRow;

/// Scrolls a list of any length. Only the items in view have a row, so nothing here takes longer for a longer list.
class TableRowWindow : public ScrollWindow {
public:
    TableRowWindow() : ScrollWindow(QSizeF(0, 0)) {}

    Signal<BaseTableData&> joinTapped;

    /// Takes this place in its parent, and these rows from now on.
    void arrange(QRectF area, LobbyId lobbyId);
    /// Shows these items, from the top.
    void setItems(std::vector<BaseTableData*> newItems);
    bool isEmpty() const { return items.empty(); }
    /// Null for an item that is not in view.
    LobbyTableRow* rowOf(const BaseTableData& item) const;
    void refill(const BaseTableData& item);

private:
    void built() override;
    void showRowsInView();
    void dropRowsOutside(int first, int end);
    void fill(LobbyTableRow& row, int index) const;

    LobbyId skin = LobbyId::None;
    QRectF place;
    std::vector<BaseTableData*> items;
    /// By their index in the list.
    std::map<int, std::shared_ptr<LobbyTableRow>> rows;
};

} // namespace vx

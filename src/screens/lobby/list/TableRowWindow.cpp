/*
 * Shows a long list with rows only for the part in view. The map of rows holds them by item index;
 * scrolling and new items both end in showRowsInView, which returns rows that left the view to the
 * pool and takes new ones for the gaps. arrange must give the place and the skin, as these set the
 * pitch, the width and the pool.
 */
#include "screens/lobby/list/TableRowWindow.h"

#include "screens/lobby/list/LobbyTableRow.h"

#include <cmath>

namespace vx {

namespace {

struct RowMetrics {
    double pitch;
    double inset;
};

/// Both games' rows are plates that keep clear of the scroll bar.
RowMetrics metricsOf(LobbyId skin) {
    return skin == LobbyId::Solvarra ? RowMetrics{124, 28} : RowMetrics{122, 28};
}

} // namespace

void TableRowWindow::built() {
    ScrollWindow::built();
    onTouchMovedChange.connect(lifetime(), [this] { showRowsInView(); });
}

void TableRowWindow::arrange(QRectF area, LobbyId lobbyId) {
    if (area == place && lobbyId == skin)
        return;
    // The range 0 to 0 is empty, so all rows go: they belong to the old skin or width.
    dropRowsOutside(0, 0);
    place = area;
    skin = lobbyId;
    setPosition(area.topLeft());
    setWindowSize(area.size());
    setRowLength(metricsOf(skin).pitch);
    // Taken out first, as setItems moves its argument back into the member.
    setItems(std::exchange(items, {}));
}

void TableRowWindow::setItems(std::vector<BaseTableData*> newItems) {
    items = std::move(newItems);
    setContentLength(metricsOf(skin).pitch * double(items.size()));
    scrollTo(0);
    // A row that stays in its place keeps its pictures, and the finger that rests on it.
    dropRowsOutside(0, int(items.size()));
    for (const auto& [index, row] : rows)
        fill(*row, index);
    showRowsInView();
}

LobbyTableRow* TableRowWindow::rowOf(const BaseTableData& item) const {
    const auto found = std::ranges::find(rows, &item, [](const auto& entry) { return entry.second->tableData(); });
    return found == rows.end() ? nullptr : found->second.get();
}

void TableRowWindow::refill(const BaseTableData& item) {
    for (const auto& [index, row] : rows) {
        if (row->tableData() == &item)
            fill(*row, index);
    }
}

void TableRowWindow::showRowsInView() {
    const double pitch = metricsOf(skin).pitch;
    // With a pitch of 122, an offset of 300 and a height of 500, first is 2 and end is 7, so rows
    // 2 to 6 show.
    const int first = std::max(0, int(offset() / pitch));
    const int end = std::min(int(items.size()), int(std::ceil((offset() + place.height()) / pitch)));
    dropRowsOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (rows.contains(index))
            continue;
        const auto row = LobbyTableRow::Get(skin);
        if (!row)
            return;
        rows[index] = row;
        row->joinTapped.connect(lifetime(), [this](BaseTableData& item) {
            if (!isTouchToScroll())
                joinTapped(item);
        });
        // Filled before it joins the content, so it does not appear with its last item.
        fill(*row, index);
        content().addChild(shared(&row->view()));
    }
}

void TableRowWindow::dropRowsOutside(int first, int end) {
    std::erase_if(rows, [first, end](const auto& entry) {
        const bool isOutside = entry.first < first || entry.first >= end;
        if (isOutside)
            LobbyTableRow::Dispose(entry.second);
        return isOutside;
    });
}

void TableRowWindow::fill(LobbyTableRow& row, int index) const {
    const RowMetrics metrics = metricsOf(skin);
    // The index must lie within the items; a width of 800 leaves 744 for the row.
    row.refresh(*items[std::size_t(index)], place.width() - 2 * metrics.inset, index);
    row.view().setPosition(metrics.inset, index * metrics.pitch);
}

} // namespace vx

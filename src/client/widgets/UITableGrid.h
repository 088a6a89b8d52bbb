#pragma once

#include "client/widgets/UITableRow.h"

namespace vx {

/// Shows records as rows, one below the other, with all backgrounds in one layer and all texts in another above it.
/// Released rows are kept for the next page and go with the grid.
template <std::derived_from<UITableRow> Row>
class UITableGrid {
public:
    /// Adds the two layers to the holder. A page size of 0 or less shows all records.
    UITableGrid(DisplayObjectContainer& holder, int pageSize)
        : pageSize(pageSize), backgroundLayer(holder.add<Sprite>()), textLayer(holder.add<Sprite>()) {}

    Signal<UITableRow&> rowClickTap;

    template <std::ranges::range Records>
    void loadFrom(const Records& records) {
        removeAll();
        for (const auto& record : records) {
            if (pageSize > 0 && numRows() == pageSize)
                break;
            const int position = numRows();
            Row& row = *rows.emplace_back(takeRow());
            row.setRowIndex(position + 1);
            row.loadFrom(record);
            row.addToLayers(*textLayer, *backgroundLayer, {0, position * row.rowHeight()});
            row.registerRowClickTap(rowClickTap);
            row.setBackgroundVisible(position % 2 == 1);
        }
    }

    void removeAll() {
        released.insert(released.end(), rows.begin(), rows.end());
        rows.clear();
        textLayer->removeChildren();
        backgroundLayer->removeChildren();
    }

    int numRows() const { return int(rows.size()); }
    Row& getItemAt(int index) const { return *rows.at(index); }
    double height() const { return rowHeight() * numRows(); }
    double rowHeight() const { return rows.empty() ? 0 : rows.front()->rowHeight(); }

private:
    std::shared_ptr<Row> takeRow() {
        if (released.empty())
            return make<Row>();
        auto row = std::move(released.back());
        released.pop_back();
        row->reset();
        return row;
    }

    int pageSize;
    std::shared_ptr<Sprite> backgroundLayer;
    std::shared_ptr<Sprite> textLayer;
    std::vector<std::shared_ptr<Row>> rows;
    std::vector<std::shared_ptr<Row>> released;
};

} // namespace vx

/*
 * Shows a long list through a small pool of row objects that are reused while the player scrolls.
 * built() sizes the pool from the height of the list area, showLines() replaces the texts and the
 * scroll length, and fillWindow() puts the lines now in view into the rows. It runs after each
 * reported scroll and each new list, and needs the window and rows that built() makes.
 */
#include "screens/tournament/ListTab.h"

#include "client/widgets/ScrollWindow.h"
#include "client/widgets/ViewSettings.h"

#include <cmath>

namespace vx {

namespace {

// Row positions, the content length and the first line in view all derive from this one value, so
// they stay in step.
constexpr double ROW_PITCH = 34;

} // namespace

class ListTab::Row : public UIHolder {
public:
    Row(UISettings settings, const std::vector<Column>& columns) : UIHolder(std::move(settings)) {
        for (const Column& column : columns)
            cellNames << column.name;
    }

    void show(std::size_t index, const Line& line) {
        setY(double(index) * ROW_PITCH);
        bgOdd->setVisible(index % 2 == 0);
        bgEven->setVisible(index % 2 == 1);
        // Cells stand in column order. QStringList::value() gives an empty string past the end, so
        // a line with fewer texts than columns blanks the remaining cells.
        for (int column = 0; const auto& cell : cells)
            cell->setText(line.value(column++));
    }

private:
    void declareParts(PartBinder& parts) override {
        parts.bind("bgOdd", bgOdd);
        parts.bind("bgEven", bgEven);
        for (const QString& name : cellNames)
            cells.push_back(parts.show<UILabel>(name));
    }

    void built() override {
        setName("line");
        setTouchable(false);
    }

    Part<UIImage> bgOdd;
    Part<UIImage> bgEven;
    QStringList cellNames;
    std::vector<std::shared_ptr<UILabel>> cells;
};

ListTab::ListTab(UISettings settings, QString rowLayout, std::vector<Column> columns)
    : UIHolder(std::move(settings)), rowLayout(std::move(rowLayout)), columns(std::move(columns)) {}

void ListTab::declareParts(PartBinder& parts) {
    parts.show<UISprite>("bg");
    for (const Column& column : columns)
        parts.show<UILabel>(column.name)->setText(column.heading);
    parts.bind("listArea", listArea);
    parts.bind("track", track);
    parts.bind("thumb", thumb);
}

void ListTab::built() {
    const QSizeF size = listArea->layoutSize();
    window = listArea->add<ScrollWindow>(size);
    window->setIndicator(track, thumb);
    window->setRowLength(ROW_PITCH);
    window->onTouchMovedChange.connect(lifetime(), [this] { fillWindow(); });

    rows.resize(std::size_t(std::ceil(size.height() / ROW_PITCH)) + 1);
    for (auto& row : rows)
        row = window->content().add<Row>(viewSettings("lobby_common/" + rowLayout), columns);
    fillWindow();
}

void ListTab::showLines(std::vector<Line> newLines) {
    lines = std::move(newLines);
    window->setContentLength(double(lines.size()) * ROW_PITCH);
    window->scrollTo(0);
    fillWindow();
}

void ListTab::fillWindow() {
    const auto first = std::size_t(std::max(0.0, window->offset() / ROW_PITCH));
    for (std::size_t index = first; index < first + rows.size(); ++index) {
        Row& row = *rows[index % rows.size()];
        // Rows past the last line are hidden, which also keeps the access to lines within range.
        row.setVisible(index < lines.size());
        if (row.visible())
            row.show(index, lines[index]);
    }
}

} // namespace vx

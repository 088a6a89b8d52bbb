#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

#include <QStringList>

namespace vx {

class ScrollWindow;

/// A tab of the tournament popup that shows lines of text under a header. Only the rows in view exist, so a field of
/// thousands costs no more than a final table.
class ListTab : public UIHolder {
public:
    /// Removes every line, and what the tab says about them.
    virtual void cleanAll() { showLines({}); }

protected:
    struct Column {
        /// The name of its label, in the header and in a row.
        QString name;
        QString heading;
    };
    /// A text for each column.
    using Line = QStringList;

    ListTab(UISettings settings, QString rowLayout, std::vector<Column> columns);

    /// Starts again at the top.
    void showLines(std::vector<Line> newLines);

    void declareParts(PartBinder& parts) override;
    void built() override;

private:
    class Row;

    void fillWindow();

    Part<UIHolder> listArea;
    Part<UIImage> track;
    Part<UIImage> thumb;
    std::shared_ptr<ScrollWindow> window;
    /// Line n is shown by row n modulo their number.
    std::vector<std::shared_ptr<Row>> rows;

    QString rowLayout;
    std::vector<Column> columns;
    std::vector<Line> lines;
};

} // namespace vx

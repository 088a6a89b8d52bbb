#pragma once

#include "client/widgets/ScrollWindow.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"
#include "engine/layout/UITextInput.h"
#include "screens/table/TableLog.h"

namespace vx {

class GameScreenData;

/// A scrolling list of a log's lines, the newest at the bottom. It lays lines out only while it is on the stage, at
/// most once a frame, and reuses the rows of lines that the log has dropped.
class MessagesHolder : public UIHolder {
public:
    static constexpr double LINE_HEIGHT = 50;

    /// The lines are the log's own list of events or of chat. Rows are made from the layout symbol of that path.
    MessagesHolder(UISettings settings, TableLog& log, const TableLog::Lines& lines, QString rowSymbol);

    /// Makes Enter in the chat input send its text to the table. No table shows that input at present.
    void acceptChat(const GameScreenData& gameData);

private:
    struct Row {
        QString line;
        std::shared_ptr<UILabel> label;
    };

    void declareParts(PartBinder& parts) override;
    void built() override;
    void showLines();
    bool rowsBeginTheLog() const;
    void appendRow(const QString& line);

    TableLog& log;
    const TableLog::Lines& lines;
    QString rowSymbol;

    Part<UIImage> messageTrack;
    Part<UIImage> messageThumb;
    Part<UITextInput> inputText;
    std::shared_ptr<ScrollWindow> window;
    std::deque<Row> rows;
    std::vector<std::shared_ptr<UILabel>> spareLabels;
    Lifetime pendingLayout;
};

} // namespace vx

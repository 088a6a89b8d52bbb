/*
 * Keeps a column of text rows in step with a list of log lines. A change in the log books one
 * layout for the next frame, and showLines then drops rows from the top, adds the missing ones at
 * the bottom and stacks them anew. Labels of dropped rows wait in spareLabels until appendRow
 * takes them.
 */
#include "screens/table/MessagesHolder.h"

#include "client/protocol/GameScreenData.h"
#include "client/protocol/Requests.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

namespace {

constexpr int CHAT_INPUT_LIMIT = 25;
constexpr double ROW_PADDING = 4;
constexpr double TRACK_GAP = 8;

} // namespace

MessagesHolder::MessagesHolder(UISettings settings, TableLog& log, const TableLog::Lines& lines, QString rowSymbol)
    : UIHolder(std::move(settings)), log(log), lines(lines), rowSymbol(std::move(rowSymbol)) {}

void MessagesHolder::declareParts(PartBinder& parts) {
    parts.bind("messageTrack", messageTrack);
    parts.bind("messageThumb", messageThumb);
    parts.bind("inputText", inputText);
}

void MessagesHolder::built() {
    window = add<ScrollWindow>(QSizeF(messageTrack->x() - TRACK_GAP, messageTrack->height()));
    window->setName("lines");
    window->setRowLength(LINE_HEIGHT);
    window->setIndicator(messageTrack, messageThumb);

    // Changes made off the stage are not laid out, so the list catches up when it is added.
    addedToStage.connect(lifetime(), [this] { showLines(); });
    log.changed.connect(lifetime(), [this] {
        if (stage() && !pendingLayout.isInUse())
            Clock::Obj().nextFrame(pendingLayout, [this] { showLines(); });
    });
}

void MessagesHolder::acceptChat(const GameScreenData& gameData) {
    inputText->setMaxChars(CHAT_INPUT_LIMIT);
    inputText->enter.connect(lifetime(), [this, &gameData] {
        if (!inputText->text().isEmpty())
            requests::tableChatIn(gameData.tableActorId(), inputText->text());
        inputText->setText({});
    });
}

void MessagesHolder::showLines() {
    // Cancels a layout still booked for the next frame, since this one covers it.
    pendingLayout.end();
    // With rows A, B, C and lines B, C, D, row A goes, B and C match the start of the log, and D
    // is appended below. If nothing matches, the loop ends with no rows, as an empty list begins
    // any log.
    while (!rowsBeginTheLog()) {
        spareLabels.emplace_back(std::move(rows.front().label))->removeFromParent();
        rows.pop_front();
    }
    while (rows.size() < lines.size())
        appendRow(lines[rows.size()]);

    double y = 0;
    for (const Row& row : rows)
        row.label->setY(std::exchange(y, y + row.label->textField()->height()));
    window->setContentLength(y);
    window->scrollToEnd();
}

bool MessagesHolder::rowsBeginTheLog() const {
    return std::ranges::mismatch(rows, lines, {}, &Row::line).in1 == rows.end();
}

void MessagesHolder::appendRow(const QString& line) {
    if (spareLabels.empty())
        spareLabels.push_back(make<UILabel>(viewSettings(rowSymbol)));
    const auto label = rows.emplace_back(Row{line, std::move(spareLabels.back())}).label;
    spareLabels.pop_back();

    UITextField& field = *label->textField();
    field.setAutoScale(false);
    field.setAutoSize(AutoSize::Vertical);
    field.setHtmlText(line);
    // Rounds the height up to whole rows of 50: text 46 high takes 50, text 47 high takes 100. The
    // field sizes itself for this measurement only, then gets the fixed height.
    const double height = std::ceil((field.textBounds().height() + ROW_PADDING) / LINE_HEIGHT) * LINE_HEIGHT;
    field.setAutoSize(AutoSize::None);
    field.setHeight(height);
    window->content().addChild(label);
}

} // namespace vx

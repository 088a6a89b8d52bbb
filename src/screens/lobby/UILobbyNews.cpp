/*
 * Scrolls announcements through a masked strip. UpdateMsg takes a new batch and goes back to its
 * first item, and a callback on each frame then moves the label left and puts in the next item
 * once the text has gone. Frames are asked for while three conditions hold, the animated flag, the
 * stage and a batch that is not empty, so whatever changes one of them calls startOrStop again.
 */
#include "screens/lobby/UILobbyNews.h"

#include "client/widgets/Helpers.h"

namespace vx {

namespace {

constexpr double PIXELS_PER_SECOND = 50;
constexpr double RIGHT_INSET = 14;
/// The line is drawn as one picture, which would blur if it were much longer. A tap shows the rest.
constexpr qsizetype LONGEST_LINE = 400;

QString withTitle(const AnnouncementMessageData::Item& item) {
    return item.title.isEmpty() ? item.content : item.title + ": " + item.content;
}

// Line breaks would split the single line, so they go first. The length is measured after that:
// 450 remaining characters become the first 400 and an ellipsis.
QString lineOf(const AnnouncementMessageData::Item& item) {
    QString line = withTitle(item);
    line.removeIf([](QChar each) { return each == u'\r' || each == u'\n' || each == u'\b'; });
    return line.size() > LONGEST_LINE ? line.left(LONGEST_LINE) + u'…' : line;
}

} // namespace

void UILobbyNews::declareParts(PartBinder& parts) {
    parts.bind("plate", plate);
    parts.bind("icon", icon);
    parts.bind("message", message);
}

void UILobbyNews::built() {
    window = add<Quad>(0, plate->height());
    window->setX(message->x());
    const auto clipped = add<Sprite>();
    clipped->addChild(message);
    clipped->setMask(window);
    message->textField()->setAutoScale(false);
    message->textField()->setAutoSize(AutoSize::Horizontal);

    setCursor(Cursor::Hand);
    taps.clickTap.connect(lifetime(), [this] { showAll(); });
    addedToStage.connect(lifetime(), [this] { startOrStop(); });
    removedFromStage.connect(lifetime(), [this] { startOrStop(); });
    UpdateMsg({});
}

void UILobbyNews::showLobby(LobbyId lobbyId) {
    icon->jumpToFrame(lobbyFrameOf(lobbyId));
}

void UILobbyNews::setWidth(double width) {
    plate->setWidth(width);
    window->resize(width - window->x() - RIGHT_INSET, window->height());
}

DisplayObject* UILobbyNews::hitTest(QPointF point) {
    return acceptsTouchAt(point) && plate->bounds().contains(point) ? this : nullptr;
}

void UILobbyNews::UpdateMsg(Messages newMessages) {
    messages = std::move(newMessages);
    setVisible(!messages.empty());
    // For an empty batch index 0 is out of range, and showMessage then clears the text.
    showMessage(0);
    startOrStop();
}

void UILobbyNews::showMessage(std::size_t index) {
    shownIndex = index;
    message->setText(index < messages.size() ? lineOf(messages[index]) : QString());
}

void UILobbyNews::setAnimated(bool animate) {
    animated = animate;
    startOrStop();
}

void UILobbyNews::startOrStop() {
    // Ended first, so that repeated calls do not leave two callbacks moving the text at double
    // speed.
    scrolling.end();
    if (animated && stage() && !messages.empty())
        Clock::Obj().everyFrame(scrolling, [this](double seconds) { advanceTime(seconds); });
}

void UILobbyNews::advanceTime(double seconds) {
    if (!isShown())
        return;
    message->setX(message->x() - PIXELS_PER_SECOND * seconds);
    if (message->x() + message->textWidth() < 0) {
        message->setX(window->bounds().right());
        // Three items run 0, 1, 2, 0. The divisor is not zero, because startOrStop asks for no
        // frames while there are no messages.
        showMessage((shownIndex + 1) % messages.size());
    }
}

void UILobbyNews::showAll() const {
    QStringList paragraphs;
    for (const auto& item : messages)
        paragraphs << "•  " + withTitle(item);
    Helpers::PopUpBigAlert(paragraphs.join("\n\n"));
}

} // namespace vx

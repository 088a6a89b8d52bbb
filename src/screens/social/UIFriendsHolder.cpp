/*
 * Lists friends in a scrolling window where the player can tick them and search by name. allRows
 * keeps the full list, and shownRows the part on display in the same order; row positions and the
 * scroll length follow from the latter. Selecting and collecting the selection look at the shown
 * rows alone.
 */
#include "screens/social/UIFriendsHolder.h"

#include "client/config/SoundManager.h"

namespace vx {

namespace {

constexpr double ROW_HEIGHT = 92;
constexpr QSizeF WINDOW_SIZE{440, 454};

} // namespace

void UIFriendsHolder::declareParts(PartBinder& parts) {
    parts.bind("messageTrack", messageTrack);
    parts.bind("messageThumb", messageThumb);
}

void UIFriendsHolder::built() {
    window = add<ScrollWindow>(WINDOW_SIZE);
    window->setName("friends");
    window->setRowLength(ROW_HEIGHT);
    window->setIndicator(messageTrack, messageThumb);
}

void UIFriendsHolder::addItem(const SocialProfile& profile) {
    const auto& row = allRows.emplace_back(UIFriendRowButton::Get());
    row->loadFrom(profile);
    // The row holds this listener, so it captures a plain pointer; a shared one would let the row
    // keep itself alive.
    row->clickTap.connect(lifetime(), [this, tapped = row.get()] {
        // A touch that scrolls the list must not also toggle the row under it.
        if (window->isTouchToScroll())
            return;
        SoundManager::Play(SoundManager::SND_MOUSE_CLICK);
        tapped->setSelected(!tapped->selected());
    });
    show(row);
    resetScrolling();
}

void UIFriendsHolder::removeAll() {
    shownRows.clear();
    for (const auto& row : std::exchange(allRows, {}))
        UIFriendRowButton::Dispose(row);
    resetScrolling();
}

void UIFriendsHolder::SelectAll(bool selected) {
    for (const auto& row : shownRows)
        row->setSelected(selected);
}

// A ticked row that the search hides is left out, but it keeps its tick and counts again once it
// is shown.
UIFriendsHolder::Rows UIFriendsHolder::getSelectedItems() const {
    Rows selected;
    std::ranges::copy_if(shownRows, std::back_inserter(selected), &UIFriendRowButton::selected);
    return selected;
}

void UIFriendsHolder::performSearch(const QString& text) {
    for (const auto& row : std::exchange(shownRows, {}))
        row->removeFromParent();
    for (const auto& row : allRows) {
        if (text.isEmpty() || row->profile().name.contains(text, Qt::CaseInsensitive))
            show(row);
    }
    resetScrolling();
}

void UIFriendsHolder::show(const std::shared_ptr<UIFriendRowButton>& row) {
    // The count before appending is the index of the new row, so the third row lands at 2 * 92 =
    // 184.
    row->setY(double(shownRows.size()) * ROW_HEIGHT);
    window->content().addChild(shownRows.emplace_back(row));
}

void UIFriendsHolder::resetScrolling() {
    // Five rows make 460, just over the window's height of 454, so four fit without scrolling and
    // five do not.
    window->setContentLength(double(shownRows.size()) * ROW_HEIGHT);
    window->scrollTo(0);
}

} // namespace vx

#pragma once

#include "client/widgets/ScrollWindow.h"
#include "screens/social/UIFriendRowButton.h"

namespace vx {

/// The scrolling list of friends. Rows that a search hides keep their ticks, but count for nothing until they show.
class UIFriendsHolder : public UIHolder {
public:
    using Rows = std::vector<std::shared_ptr<UIFriendRowButton>>;

    using UIHolder::UIHolder;

    /// The row starts unticked, and shows whatever was searched for.
    void addItem(const SocialProfile& profile);
    void removeAll();

    void SelectAll(bool selected);
    Rows getSelectedItems() const;
    /// Shows only the friends whose names contain the text, in any letter case.
    void performSearch(const QString& text);

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

private:
    void show(const std::shared_ptr<UIFriendRowButton>& row);
    void resetScrolling();

    Part<UIImage> messageTrack;
    Part<UIImage> messageThumb;
    std::shared_ptr<ScrollWindow> window;
    Rows allRows;
    Rows shownRows;
};

} // namespace vx

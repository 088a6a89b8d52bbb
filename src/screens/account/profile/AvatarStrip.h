#pragma once

#include "client/widgets/ScrollWindow.h"
#include "client/widgets/UIAvatar.h"

namespace vx {

/// A row of avatars to drag through, of which one is chosen.
class AvatarStrip : public ScrollWindow {
public:
    static constexpr double AVATAR_SIZE = 196;
    static constexpr double AVATAR_DIS = 30;

    explicit AvatarStrip(double width) : ScrollWindow({width, AVATAR_SIZE}, HORIZONTAL), windowWidth(width) {}

    Signal<int> avatarChosen;

    /// Shows the avatars and chooses the preferred one, or else the first: built-in avatar 0 while a picture is still
    /// missing. A picture that cannot be had leaves a gap.
    void offer(const std::vector<int>& avatarIds, int preferredId);
    int chosenId() const { return chosen; }

private:
    void fillSlot(int slot, int avatarId);
    void choose(int avatarId);

    double windowWidth;
    std::vector<std::pair<int, std::shared_ptr<UIAvatar>>> buttons;
    int chosen = 0;
    Lifetime offering;
};

} // namespace vx

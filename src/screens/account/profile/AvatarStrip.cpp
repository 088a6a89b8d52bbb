#include "screens/account/profile/AvatarStrip.h"

#include "client/widgets/AvatarClip.h"

namespace vx {

namespace {

constexpr double PITCH = AvatarStrip::AVATAR_SIZE + AvatarStrip::AVATAR_DIS;

} // namespace

void AvatarStrip::offer(const std::vector<int>& avatarIds, int preferredId) {
    offering.end();
    for (const auto& slot : std::exchange(buttons, {}))
        UIAvatar::Dispose(slot.second);
    setRowLength(PITCH);
    setContentLength(double(avatarIds.size()) * PITCH - AVATAR_DIS);
    if (avatarIds.empty())
        return;

    for (int slot = 0; slot < std::ssize(avatarIds); ++slot) {
        AvatarClip::GetTexture(avatarIds[slot], offering, [this, slot](int avatarId, const TexturePtr& texture) {
            if (texture)
                fillSlot(slot, avatarId);
        });
    }
    // The built-in pictures are there at once. The preferred avatar stays chosen while its picture comes, so that OK,
    // the picker's only way out, changes nothing the player did not touch. Without one the first avatar is chosen,
    // unless a picture is still on its way or failed: then the first built-in one, which is surely seen.
    const bool isOffered = std::ranges::find(avatarIds, preferredId) != avatarIds.end();
    const bool allShown = buttons.size() == avatarIds.size();
    choose(isOffered ? preferredId : allShown ? avatarIds.front() : 0);
    const auto chosenSlot = std::ranges::find(avatarIds, chosen);
    const double slot = chosenSlot == avatarIds.end() ? 0 : double(chosenSlot - avatarIds.begin());
    scrollTo(slot * PITCH - (windowWidth - AVATAR_SIZE) / 2);
}

void AvatarStrip::fillSlot(int slot, int avatarId) {
    const auto button = UIAvatar::Get();
    button->setName("avatar" + QString::number(avatarId));
    button->setScale(AVATAR_SIZE / button->layoutSize().width());
    button->setPosition(slot * PITCH, 0);
    button->ReplaceImage(avatarId);
    button->picSelected->setVisible(avatarId == chosen);
    button->clickTap.connect(offering, [this, avatarId] {
        if (!isTouchToScroll())
            choose(avatarId);
    });
    content().addChild(button);
    buttons.emplace_back(avatarId, button);
}

void AvatarStrip::choose(int avatarId) {
    chosen = avatarId;
    for (const auto& [id, button] : buttons)
        button->picSelected->setVisible(id == chosen);
    avatarChosen(chosen);
}

} // namespace vx

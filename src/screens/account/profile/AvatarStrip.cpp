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

    const auto preferred = std::ranges::find(avatarIds, preferredId);
    const int chosenSlot = preferred == avatarIds.end() ? 0 : int(preferred - avatarIds.begin());
    choose(avatarIds[chosenSlot]);
    scrollTo(chosenSlot * PITCH - (windowWidth - AVATAR_SIZE) / 2);
    for (int slot = 0; slot < std::ssize(avatarIds); ++slot) {
        AvatarClip::GetTexture(avatarIds[slot], offering, [this, slot](int avatarId, const TexturePtr& texture) {
            if (texture)
                fillSlot(slot, avatarId);
        });
    }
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

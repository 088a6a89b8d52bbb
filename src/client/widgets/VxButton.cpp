/*
 * Plays the click sound from a listener on the button's own tap signal.
 */
#include "client/widgets/VxButton.h"

#include "client/config/SoundManager.h"

namespace vx {

VxButton::VxButton(UISettings settings) : UIButton(std::move(settings)) {
    setHasClickTapSound(true);
}

void VxButton::setHasClickTapSound(bool hasSound) {
    // Ending the old connection first keeps a second true from playing the sound twice.
    clickSound.end();
    if (hasSound)
        clickTap.connect(clickSound, [this] { mouseClickHandler(); });
}

void VxButton::mouseClickHandler() {
    if (enabled() && !disableClickSound)
        SoundManager::Play(SoundManager::SND_MOUSE_CLICK);
}

} // namespace vx

/*
 * Plays the roll from one clip that holds the nine drop pictures first and the twelve dice after
 * them, so drop 1 is frame 0 and dice 1 is frame 9.
 */
#include "screens/solvarra/UIDiceLocation.h"

#include "client/widgets/ViewSettings.h"

namespace vx {

UIDiceLocation::UIDiceLocation(const UISettings& settings) : UIImageClip(withAtlas(settings, "diceLocation")) {
    setTouchable(false);
    setVisible(false);
}

void UIDiceLocation::changeDropAnimation(int frame) {
    if (frame >= 1 && frame <= DROP_ANIMATION_COUNT)
        jumpToFrame(frame - 1);
}

void UIDiceLocation::changeDice(int diceId) {
    if (diceId >= 1 && diceId <= DICE_COUNT)
        jumpToFrame(DROP_ANIMATION_COUNT + diceId - 1);
}

} // namespace vx

/*
 * Shows the frame for the user's VIP level, counted from 1 at EARTH_DRAGON, with 0 for a level out
 * of range.
 */
#include "client/widgets/UIPointDisplay.h"

namespace vx {

void UIPointDisplay::Refresh(const UserData& user) {
    const int level = user.InTrialMode() ? UserData::EARTH_DRAGON : user.vipLevel.id;
    const bool isKnown = level >= UserData::EARTH_DRAGON && level <= UserData::GOLD_DRAGON;
    jumpToFrame(isKnown ? level - UserData::EARTH_DRAGON + 1 : 0);
}

} // namespace vx

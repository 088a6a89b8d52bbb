/*
 * Fills the two Niuniu records that pair a user with a choice or a multiplier.
 */
#include "client/protocol/NiuniuMessages.h"

namespace vx {

void PlayerSnatchDealerData::read(const Json& body) {
    userId = asObject(body)["userId"].integer();
    // Without a recognised choice, the player counts as having rejected the deal.
    snatch = snatchChoiceOf(body["snatch"]).value_or(REJECT);
}

void PlayerMultiBetData::read(const Json& body) {
    userId = asObject(body)["userId"].integer();
    betTimes = body["betTimes"].integer();
}

} // namespace vx

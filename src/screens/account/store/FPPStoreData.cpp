/*
 * Loads the points store's items and judges from the player's record whether one may be bought.
 * Each item gets the player and the kind before it reads its own fields, and ownsAvatar later
 * relies on that kind.
 */
#include "screens/account/store/FPPStoreData.h"

#include <algorithm>

namespace vx {

bool FPPStoreData::loadFrom(const Json& data) {
    type = data["type"].text();
    urlPrefix = data["urlPrefix"].text();
    items.clear();
    for (const Json& element : data["items"].items()) {
        FPPItemStoreData& item = items.emplace_back();
        item.User = User;
        item.fppType = type;
        item.loadFrom(element);
    }
    return true;
}

Purchase judgePurchase(const FPPItemStoreData& item, const UserData& player) {
    if (!item.isCanBuy || ownsAvatar(player, item))
        return Purchase::NotOffered;
    const double points = player.totalFrequentPlayerPoint;
    // A player without points is turned away even from an item that costs 0.
    if (points == 0 || points < item.requiredFpp)
        return Purchase::TooFewPoints;
    // With a limitPerDay of 3, two counted purchases still allow another and three do not.
    return buyCount(player, item) == item.limitPerDay ? Purchase::LimitReached : Purchase::Allowed;
}

bool ownsAvatar(const UserData& player, const FPPItemStoreData& item) {
    return item.fppType == FPPStoreData::TYPE_AVATAR && std::ranges::count(player.userAvatarInfos, item.itemId) > 0;
}

int buyCount(const UserData& player, const FPPItemStoreData& item) {
    const auto bought = std::ranges::find(player.fppStoreItemInfos, item.itemId, &UserData::BoughtItem::itemId);
    return bought == player.fppStoreItemInfos.end() ? 0 : bought->buyTimes;
}

} // namespace vx

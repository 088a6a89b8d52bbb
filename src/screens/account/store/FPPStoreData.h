#pragma once

#include "client/protocol/HttpReplies.h"

namespace vx {

/// The items of one kind that the points store offers.
struct FPPStoreData : IData {
    static constexpr QLatin1String TYPE_CASH_WALLET{"CASH_WALLET"};
    static constexpr QLatin1String TYPE_TOURNAMENT_TICKET{"TOURNAMENT_TICKET"};
    static constexpr QLatin1String TYPE_AVATAR{"AVATAR"};
    static constexpr QLatin1String TYPE_BONUS_WALLET{"BONUS_WALLET"};

    /// The player whose level decides what may be bought. It is set before loading.
    const UserData* User = nullptr;

    QString type;
    QString urlPrefix;
    std::vector<FPPItemStoreData> items;

    bool loadFrom(const Json& data) override;
};

/// What a player's wish to buy an item comes to, as far as the client can tell. The server has the last word.
enum class Purchase { NotOffered, TooFewPoints, LimitReached, Allowed };

Purchase judgePurchase(const FPPItemStoreData& item, const UserData& player);
bool ownsAvatar(const UserData& player, const FPPItemStoreData& item);
/// The purchases that count against the item's daily limit.
int buyCount(const UserData& player, const FPPItemStoreData& item);

} // namespace vx

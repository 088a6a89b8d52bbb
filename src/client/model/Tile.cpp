/*
 * Turns a tile's code into its name in the given language.
 */
#include "client/model/Tile.h"

#include "client/config/Language.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

#include <array>

namespace vx {

QString Tile::GetReadableString(const Language& language) const {
    static constexpr std::array SUIT_KEYS{"tilecircle", "tilebamboo", "tilecharacter"};
    static constexpr std::array HONOUR_KEYS{"tileeast",      "tilesouth",       "tilewest",       "tilenorth",
                                            "tilereddragon", "tilegreendragon", "tilewhitedragon"};
    // Code 23 gives 23 / 10 - 1 = 1, the bamboo key, and rank 3. The check keeps the index between
    // 0 and 2.
    if (isSuited())
        return fillPlaceholder(language.text(SUIT_KEYS[code_ / 10 - 1]), "rank", language.text(numberText(rank())));
    // Code 45 gives index 4, the red dragon.
    if (isHonour())
        return language.text(HONOUR_KEYS[code_ - EAST_WIND]);
    return isJoker() ? language.text("tilejoker") : "undefined";
}

} // namespace vx

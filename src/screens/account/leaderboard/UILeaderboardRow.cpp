/*
 * Fills a row with one winner and lays its columns out from left to right. The flag is made in
 * code, not bound from the layout, so it exists only once the row is built. Loading comes before
 * resizing, because the columns are placed by the bounds of the texts.
 */
#include "screens/account/leaderboard/UILeaderboardRow.h"

#include "engine/base/Debug.h"

namespace vx {

namespace {

constexpr double FLAG_SCALE = 0.7;
constexpr double RANK_TO_FLAG = 10;
constexpr double FLAG_TO_NAME = 25;

} // namespace

void UILeaderboardRow::declareParts(PartBinder& parts) {
    StripedRow::declareParts(parts);
    parts.bind("rank", rank);
    parts.bind("username", username);
    parts.bind("totalAmount", totalAmount);
}

void UILeaderboardRow::built() {
    StripedRow::built();
    flag = add<UICountryButton>();
    flag->setName("flag");
    flag->alignPivot();
    flag->setScale(FLAG_SCALE);
    flag->setY(layoutSize().height() / 2);
    setTexts({rank, flag, username, totalAmount});
}

void UILeaderboardRow::loadFrom(const LeaderBoardPlayerData& winner) {
    rank->setText(numberText(winner.rank));
    username->setText(winner.nickName);
    totalAmount->setText(winner.totalAmountStr);
    flag->showFlagOf(winner.currency, winner.countryCode);
    if (Debug::DEBUG())
        Debug::log("UILeaderboardRow data.currency: " + winner.currency);
}

void UILeaderboardRow::resize(double textOffset, double backgroundWidth) {
    // The rank stays put and each later column is placed from the one before, so the order matters
    // and repeating the call adds no drift. With the rank ending at 40 and an offset of 5, the
    // flag goes to 55 and the name to 80.
    flag->setX(rank->bounds().right() + textOffset + RANK_TO_FLAG);
    username->setX(flag->x() + FLAG_TO_NAME);
    totalAmount->setX(username->bounds().right() + textOffset);
    setStripeWidth(backgroundWidth);
}

} // namespace vx

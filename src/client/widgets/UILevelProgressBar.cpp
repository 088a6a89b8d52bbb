/*
 * Turns the player's VIP points into two shares and draws them as bar widths within the track.
 * Refresh reads the player and the config, VipProgress::of works out the shares, and fill applies
 * them. Both bars stay hidden until the first Refresh.
 */
#include "client/widgets/UILevelProgressBar.h"

#include "client/model/ReferenceData.h"
#include "client/model/UserData.h"

namespace vx {

VipProgress VipProgress::of(const UserData& player, double nextLevelPoints) {
    const VipLevelData& level = player.vipLevel;
    const bool countsMonthly = level.monthlyYearly == UserData::VIP_MONTHLY;
    const double points = countsMonthly ? player.totalMonthlyVipPoint : player.totalYearlyVipPoint;

    double upgrade = 0;
    // Also covers a next level of 0 points, so the division below is not reached with a zero.
    if (points >= nextLevelPoints)
        upgrade = 1;
    else if (points > level.requiredPoint)
        upgrade = points / nextLevelPoints;

    if (level.id == UserData::EARTH_DRAGON)
        return {.red = upgrade};
    // With 300 points, 400 for the next level, 100 required and 200 for retention, blue is 0.75
    // and red is 0.5.
    return {.blue = upgrade, .red = nextLevelPoints > 0 ? std::min(points, level.retentionPoint) / nextLevelPoints : 0};
}

void UILevelProgressBar::declareParts(PartBinder& parts) {
    parts.bind("innerBackground", innerBackground);
    parts.bind("levelMaskedBlueBar", levelMaskedBlueBar);
    parts.bind("levelMaskedRedBar", levelMaskedRedBar);
}

void UILevelProgressBar::built() {
    fill(*levelMaskedBlueBar, 0);
    fill(*levelMaskedRedBar, 0);
}

void UILevelProgressBar::Refresh() {
    const UserData& player = UserData::player();
    const auto& config = ReferenceData::Obj().systemConfig;
    const auto progress = VipProgress::of(player, config ? config->getNextLevelRequiredPoint(player.vipLevel.id) : 0);
    fill(*levelMaskedBlueBar, progress.blue);
    fill(*levelMaskedRedBar, progress.red);
}

// On a track of 200 with bars 20 high, a share of 0.05 asks for 10 and gets 20.
void UILevelProgressBar::fill(UIImage& bar, double share) const {
    bar.setVisible(share > 0);
    // A bar is never shorter than its two round ends.
    if (bar.visible())
        bar.setWidth(std::max(bar.height(), innerBackground->width() * std::min(share, 1.0)));
}

} // namespace vx

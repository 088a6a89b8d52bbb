#include "client/config/EmbeddedAssets.h"

#include "client/config/Deployment.h"
#include "engine/base/Utils.h"

namespace vx {
namespace {

constexpr int FRAME_NUMBER_DIGITS = 5;
constexpr int HIGHEST_NIU_VALUE = 10;

QStringList animation(const QString& folder, const QStringList& stills, const QString& framePrefix, int firstFrame,
                      int lastFrame) {
    QStringList paths;
    for (const QString& still : stills)
        paths << folder + u'/' + still + ".png";
    for (int frame = firstFrame; frame <= lastFrame; ++frame)
        paths << folder + u'/' + framePrefix + Utils::zeroPad(frame, FRAME_NUMBER_DIGITS) + ".png";
    return paths;
}

QStringList voiceSet(const QString& voice) {
    const QString folder = "NiuNiuSound/" + voice + u'/';
    QStringList names{folder + "NoBull"};
    for (int value = 1; value <= HIGHEST_NIU_VALUE; ++value)
        names << folder + "Bull" + QString::number(value);
    return names << folder + "DealerLoseAll" << folder + "DealerWinAll" << folder + "SnatchDealer";
}

QStringList ifSolvarra(const QStringList& names) {
    return Deployment::Obj().entersSolvarra() ? names : QStringList();
}

} // namespace

std::vector<EmbeddedAssets::LayoutFile> EmbeddedAssets::getLayoutNames() {
    std::vector<LayoutFile> layouts;
    for (const QString& domain : QStringList{"lobby_common", "game_NiuNiu"} + ifSolvarra({"game_Solvarra"}))
        layouts.push_back({domain, "assets/" + domain + ".layout"});
    return layouts;
}

QStringList EmbeddedAssets::getAtlasNames() {
    return QStringList{"avatars",  "backgrounds",   "backgrounds2", "backgrounds3", "lobby_common",
                       "notify",   "playerTimeBar", "roundTimer1",  "timeClip",     "roundTimer2",
                       "poofClip", "bullSparkClip", "game_NiuNiu"} +
           ifSolvarra({"game_Solvarra", "diceLocation", "roundRectangleTimer3"});
}

QStringList EmbeddedAssets::getTextureNames() {
    return animation("youWinNiuniuAnimation", {"win-bull2-bg", "win-bull2-cn", "win-bull2-en"}, "win bull2 stars_", 9,
                     71) +
           animation("youWinNormalAnimation", {"win-bg", "win-cn", "win-en"}, "win stars_", 9, 46) +
           animation("youLoseAnimation", {"lose-bg", "lose-text-cn", "lose-text-en"}, "swirl_", 15, 58) +
           animation("bull2SparkFrontClip", {}, "Comp-2_", 35, 64) +
           animation("bull2SparkBackClip", {}, "Comp-2_", 9, 46);
}

QStringList EmbeddedAssets::getSoundNames() {
    return QStringList{"win_chipGoToThePlayer", "snd_countdown_start", "NiuNiuSound/Lose", "NiuNiuSound/Winning"} +
           voiceSet("English") + voiceSet("Chinese") +
           ifSolvarra({"diceCls", "playerDiscardTile", "draw_pickingUpATile", "snd_call", "snd_fold", "snd_raise",
                       "snd_check", "snd_winning"});
}

} // namespace vx

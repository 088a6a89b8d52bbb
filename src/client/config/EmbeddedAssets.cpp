#include "client/config/EmbeddedAssets.h"

#include "client/config/Deployment.h"
#include "engine/base/Utils.h"

namespace vx {
namespace {

constexpr int FRAME_NUMBER_DIGITS = 5;
constexpr int HIGHEST_NIU_VALUE = 10;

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

QStringList EmbeddedAssets::LooseFrames::paths() const {
    QStringList frames;
    for (int frame = first; frame <= last; ++frame)
        frames << pathOf(prefix + Utils::zeroPad(frame, FRAME_NUMBER_DIGITS));
    return frames;
}

QStringList EmbeddedAssets::ResultArt::paths() const {
    return QStringList{pathOf(background), pathOf(chineseTitle), pathOf(title)} + sparks.paths();
}

std::vector<EmbeddedAssets::LayoutFile> EmbeddedAssets::getLayoutNames() {
    std::vector<LayoutFile> layouts;
    for (const QString& domain : QStringList{"lobby_common", "game_NiuNiu"} + ifSolvarra({"game_Solvarra"}))
        layouts.push_back({domain, "assets/" + domain + ".layout"});
    return layouts;
}

QStringList EmbeddedAssets::getAtlasNames() {
    return QStringList{"avatars",  "backgrounds",   "backgrounds2", "backgrounds3", "lobby_common",
                       "notify",   "playerTimeBar", "roundTimer1",  "timeClip",     "roundTimer2",
                       "poofClip", "bullSparkClip", "game_NiuNiu",  "niuniuCards"} +
           ifSolvarra({"game_Solvarra", "diceLocation", "roundRectangleTimer3"});
}

QStringList EmbeddedAssets::getTextureNames() {
    return WIN_WITH_NIUNIU.paths() + WIN.paths() + LOSS.paths() + SPARKS_OVER_NIUNIU.paths() +
           SPARKS_BEHIND_NIUNIU.paths();
}

QStringList EmbeddedAssets::getSoundNames() {
    return QStringList{"win_chipGoToThePlayer", "snd_countdown_start", "NiuNiuSound/Lose", "NiuNiuSound/Winning"} +
           voiceSet("English") + voiceSet("Chinese") +
           ifSolvarra({"diceCls", "playerDiscardTile", "draw_pickingUpATile", "snd_call", "snd_fold", "snd_raise",
                       "snd_check", "snd_winning"});
}

} // namespace vx

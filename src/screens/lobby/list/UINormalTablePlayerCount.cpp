/*
 * Writes players and seats as text and shows their ratio on a gauge borrowed from a pool. The skin
 * chooses both the gauge and the text colour. `showClip` has to come before `showSeats`, because
 * without a gauge the ratio is dropped.
 */
#include "screens/lobby/list/UINormalTablePlayerCount.h"

#include "client/widgets/PooledClips.h"
#include "engine/base/Numbers.h"

namespace vx {

namespace {

constexpr Rgb FULL_COLOR = 0xFF0000;
constexpr Rgb NIUNIU_COLOR = 0xFFFF00;
constexpr Rgb SOLVARRA_COLOR = 0x0592FF;

} // namespace

template <typename Clip>
void UINormalTablePlayerCount::borrowGauge() {
    const auto clip = Clip::Get();
    clip->setSize(layoutSize().width(), layoutSize().height());
    addChildAt(clip, 0);
    gauge = clip;
    // Keeps the clip's concrete type, which `gauge` no longer tells, so that it returns to the
    // right pool.
    returnGauge = [clip] { Clip::Dispose(clip); };
}

void UINormalTablePlayerCount::showClip(bool show) {
    if (show == (gauge != nullptr))
        return;
    if (!show) {
        gauge.reset();
        std::exchange(returnGauge, {})();
    } else if (skin == LobbyId::Solvarra) {
        borrowGauge<UIRoundRectTimerClip3>();
    } else {
        borrowGauge<UIRoundTimerClip2>();
    }
}

void UINormalTablePlayerCount::showSeats(int players, int seats) {
    const bool isFull = players > 0 && players >= seats;
    setText(numberText(players) + '/' + numberText(seats));
    if (isFull)
        setTextColor(FULL_COLOR);
    else
        setTextColor(skin == LobbyId::Solvarra ? SOLVARRA_COLOR : NIUNIU_COLOR);
    clipGoToAndStop(isFull ? 1 : double(players) / std::max(seats, 1));
}

void UINormalTablePlayerCount::clipGoToAndStop(double ratio) {
    if (gauge)
        gauge->setCurrentFrame(toInt32(std::max(ratio, 0.0) * gauge->numFrames() - 1));
}

} // namespace vx

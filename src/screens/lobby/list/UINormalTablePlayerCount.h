#pragma once

#include "engine/layout/UILabel.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

class MovieClip;

/// "4/6" in front of a gauge of how full a running table is.
class UINormalTablePlayerCount : public UILabel {
public:
    UINormalTablePlayerCount(UISettings settings, LobbyId skin) : UILabel(std::move(settings)), skin(skin) {}

    /// Takes the skin's gauge from its pool, or gives it back.
    void showClip(bool show);
    /// Any two numbers will do: the gauge stays between empty and full.
    void showSeats(int players, int seats);

private:
    template <typename Clip>
    void borrowGauge();
    void clipGoToAndStop(double ratio);

    LobbyId skin;
    std::shared_ptr<MovieClip> gauge;
    std::function<void()> returnGauge;
};

} // namespace vx

#pragma once

#include "client/model/Card.h"
#include "engine/display/Tween.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The badge with a hand's niu value. Its origin is its middle; its sparks lie beside it in its parent.
class NNNiuLabel : public UILabel {
public:
    /// The frames of this label and of the result label.
    enum Frame { FRAME_LOSE, FRAME_WIN_NORMAL, FRAME_WIN_NIUNIU };

    using UILabel::UILabel;

    void setRestingScale(double scale) { restingScale = scale; }
    void show(const Hand& hand);
    /// Shows the value, calls it out and celebrates it. Gives the time that this takes.
    Seconds announce(const Hand& hand);
    void hide();

private:
    Seconds sink();
    Seconds rise();
    Seconds burst();
    /// A spark that stays rests on its last frame until the label is hidden.
    enum class Afterwards { Stays, Goes };
    template <typename Clip>
    void spark(int layer, Seconds duration, Afterwards afterwards);

    double restingScale = 1;
    /// Each gives one spark clip back to its pool.
    std::vector<std::function<void()>> sparks;
    Lifetime animation;
};

} // namespace vx

#pragma once

#include "engine/layout/UIImage.h"

namespace vx {

/// The dice that choose the dealer. It only shows pictures; the table times the roll. It starts hidden.
class UIDiceLocation : public UIImageClip {
public:
    static constexpr int DICE_COUNT = 12;
    static constexpr int DROP_ANIMATION_COUNT = 9;

    explicit UIDiceLocation(const UISettings& settings);

    /// Both count from 1, and ignore a number that has no picture.
    void changeDropAnimation(int frame);
    void changeDice(int diceId);
};

} // namespace vx

#pragma once

#include "screens/niuniu/NNActionPanels.h"
#include "screens/niuniu/NNTileBar.h"

namespace vx {

/// The panels and buttons with which the player answers in a hand. They are children of the seat manager.
struct NNControls {
    Part<NNPanelDealOrReject> panelDealOrReject;
    Part<NNPanelSelectMultiplier> panelSelectMultiplier;
    Part<NNPanelCountCards> panelCountCards;
    Part<NNTileBar> playerTileHolder;
    Part<VxButton> buttonHint;
    Part<VxButton> buttonGo;

    void declareParts(PartBinder& parts);
    void settle() const;

    /// Whether the player may choose his cards.
    void setChoosing(bool isChoosing) const;
    /// Takes back every question. The player's cards stay.
    void withdraw() const;
};

} // namespace vx

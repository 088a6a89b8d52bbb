#pragma once

#include "client/model/SeatRecords.h"
#include "client/widgets/Backgrounds.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// The table's felt and logo, and a numbered button for each of the six places. The seat manager says which show.
class SitDownButtons : public UIHolder {
public:
    using UIHolder::UIHolder;

    Signal<int> onClickSitDown;
    Signal<> backgroundTapped;

    void sitDownVisibility(int localSeat, bool visible);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void spreadOverStage();

    Part<UIImage> tableSymbol; ///< In the atlas of its game, so that an edition holds only its own table in memory.
    Part<UIBackgroundImage3> logo;
    std::array<Part<VxButton>, SEATS_PER_TABLE> buttons;
};

} // namespace vx

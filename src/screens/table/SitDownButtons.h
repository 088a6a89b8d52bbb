#pragma once

#include "client/model/SeatRecords.h"
#include "client/widgets/Backgrounds.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// The table's felt and logo, and a numbered button for each of the six places. The seat manager says which show.
/// A tapped button carries a spinner until the seat manager takes the player's wish up.
class SitDownButtons : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// The local seat whose button was tapped.
    Signal<int> onClickSitDown;
    Signal<> backgroundTapped;

    /// Also takes the spinner off the button.
    void sitDownVisibility(int localSeat, bool visible);
    void hideAll();
    void hideLoadingAnimation();
    /// Keeps a button on its seat where the table moves the seat down the stage.
    void lowerButton(int localSeat, double distance);
    /// `NO_SEAT` while no button carries the spinner.
    int spinnerSeat() const { return spinnerSeat_; }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void spreadOverStage();

    Part<UIImage> tableSymbol; ///< In the atlas of its game, so that an edition holds only its own table in memory.
    Part<UIBackgroundImage3> logo;
    std::array<Part<VxButton>, SEATS_PER_TABLE> buttons;
    Lifetime spinner;
    int spinnerSeat_ = NO_SEAT;
};

} // namespace vx

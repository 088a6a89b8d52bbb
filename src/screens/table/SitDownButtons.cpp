/*
 * Places the table's picture and logo and the six sit buttons, and reports taps on them. A tap
 * moves the one spinner to the tapped button and raises the seat's number. The spinner stays until
 * that seat's visibility is set, all buttons are hidden, or another button is tapped.
 */
#include "screens/table/SitDownButtons.h"

#include "client/widgets/LoadingAnimation.h"
#include "engine/display/Stage.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr double SPINNER_SCALE = 1.4;

} // namespace

void SitDownButtons::declareParts(PartBinder& parts) {
    parts.bind("tableSymbol", tableSymbol);
    parts.bind("logo", logo);
    parts.bindEach("sit", buttons, 0);
}

void SitDownButtons::built() {
    for (int seat = 0; seat < SEATS_PER_TABLE; ++seat) {
        buttons[seat]->setText(QString::number(seat + 1));
        buttons[seat]->clickTap.connect(lifetime(), [this, seat] {
            // The earlier spinner ends first, so at most one button carries one and `spinnerSeat_`
            // always names it.
            hideLoadingAnimation();
            spinnerSeat_ = seat;
            LoadingAnimation::showOver(*buttons[seat], SPINNER_SCALE, spinner);
            onClickSitDown(seat);
        });
    }
    tableSymbol->signals().clickTap.connect(lifetime(), [this] { backgroundTapped(); });
    logo->setTouchable(false);
    spreadOverStage();
}

void SitDownButtons::spreadOverStage() {
    Helpers::ScaleToStage(*tableSymbol, Stretch::FullScreen);
    tableSymbol->setBlendMode(BlendMode::None);
    Helpers::AlignToStage(*logo, HAlign::Center);

    const double stageWidth = DeviceInfo::stage().stageSize().width();
    for (const int middle : {0, 3})
        buttons[middle]->setX(stageWidth / 2);
    // Mirrors the left column: on a stage 1000 wide with button 1 at x 120, both go to 880.
    for (const int right : {4, 5})
        buttons[right]->setX(stageWidth - buttons[1]->x());
}

void SitDownButtons::sitDownVisibility(int localSeat, bool visible) {
    buttons.at(localSeat)->setVisible(visible);
    // News of another seat leaves the spinner running.
    if (localSeat == spinnerSeat_)
        hideLoadingAnimation();
}

void SitDownButtons::hideAll() {
    for (const auto& button : buttons)
        button->setVisible(false);
    hideLoadingAnimation();
}

void SitDownButtons::lowerButton(int localSeat, double distance) {
    VxButton& button = *buttons.at(localSeat);
    button.setY(button.y() + distance);
}

void SitDownButtons::hideLoadingAnimation() {
    spinner.end();
    spinnerSeat_ = NO_SEAT;
}

} // namespace vx

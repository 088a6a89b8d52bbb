#include "screens/table/Landing.h"

#include "engine/display/DisplayObject.h"

namespace vx {

namespace {

/// How far above its place a picture starts to fall, in its own units.
constexpr double DROP = 24;

void placeAt(DisplayObject& picture, double progress) {
    picture.setAlpha(progress);
    picture.setPivotY(DROP * (1 - progress));
}

} // namespace

void Landing::start(DisplayObject& picture, Seconds delay) {
    stop(picture);
    placeAt(picture, 0);
    fall = tween(falling, FALL, Ease::QuadOut).delay(delay).value(0, 1, [&picture](double progress) {
        placeAt(picture, progress);
    });
}

void Landing::stop(DisplayObject& picture) {
    falling.end();
    placeAt(picture, 1);
}

} // namespace vx

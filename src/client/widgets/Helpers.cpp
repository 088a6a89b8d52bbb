/*
 * Holds the shared helpers for opening message forms, styling text, drawing a mask and checking
 * for the fund-transfer page. The forms show themselves as they are made, so callers need the
 * returned pointer only to work on them further.
 */
#include "client/widgets/Helpers.h"

#include "client/config/GameSetting.h"
#include "client/model/UserData.h"
#include "engine/platform/DeviceInfo.h"

#include <numbers>

namespace vx::Helpers {

namespace {

constexpr double BIG_ALERT_SHARE = 0.8;
constexpr TextShadow TEXT_SHADOW{{0, 0, 0, 0.7}, std::numbers::pi / 3};

} // namespace

std::shared_ptr<AlertForm> PopUpAlert(const QString& message, AlertOptions options) {
    return message.isEmpty() ? nullptr : make<AlertForm>(message, std::move(options));
}

std::shared_ptr<ConfirmationForm> PopUpConfirmation(const QString& message, ConfirmationOptions options) {
    return message.isEmpty() ? nullptr : make<ConfirmationForm>(message, std::move(options));
}

void PopUpBigAlert(const QString& message) {
    // Null for an empty message, which leaves nothing to resize. A stage of 1000 by 600 gives a
    // panel of 800 by 480.
    if (const auto alert = PopUpAlert(message))
        alert->resizePanel(QSizeF(DeviceInfo::StageWidth(), DeviceInfo::StageHeight()) * BIG_ALERT_SHARE);
}

void defaultTextFieldFilterFactory(UITextField& field) {
    field.setShadow(TEXT_SHADOW);
}

std::shared_ptr<Shape> drawRoundRect(double radius, double width, double height) {
    constexpr Rgb RED = 0xFF0000;
    auto shape = make<Shape>();
    shape->beginFill(RED);
    // The four circles are the corners: with radius 10 and width 100 their centres lie at x 10 and
    // 90. The two crossing rectangles below fill what is left between them.
    for (const double x : {radius, width - radius}) {
        for (const double y : {radius, height - radius})
            shape->drawCircle(x, y, radius);
    }
    shape->drawRectangle(0, radius, width, height - 2 * radius);
    shape->drawRectangle(radius, 0, width - 2 * radius, height);
    return shape;
}

bool fundTransferAvailable() {
    const GameSetting& setting = GameSetting::Obj();
    return setting.OP == setting.authenticateConfigData.Z41operatorCode && !UserData::player().InTrialMode() &&
           !setting.pages.GetFundTransferUrl().isEmpty();
}

} // namespace vx::Helpers

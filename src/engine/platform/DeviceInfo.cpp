/*
 * Sorts the device into one `DeviceKind` by the native stage's facts, and derives screen profile
 * and render quality from that kind. `Initialise` must run before those answers mean anything.
 * Stage sizes are asked of the virtual stage at each call, while the MAC address and the banner
 * height are just held as they were set.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/base/Runtime.h"
#include "engine/display/Stage.h"

#include <QRegularExpression>

namespace vx::DeviceInfo {

namespace {

using enum DeviceKind;

struct State {
    DeviceKind kind = DEVICE_UNKNOWN;
    int osMajorVersion = 0;
    int osMinorVersion = 0;
    QString macAddress;
    int topBannerAdsSize = 0;
};

State& state() {
    return Runtime::get<State>();
}

// Looks for model names as parts of the description, so the order of the checks matters: "iPad2,5"
// also contains "iPad2" and would count as `IPAD_1_2` if the minis were not tried first.
DeviceKind appleKind(const QString& description) {
    const auto isModel = [&](std::initializer_list<const char*> models) {
        return std::ranges::any_of(models, [&](const char* model) { return description.contains(model); });
    };
    if (isIpad()) {
        if (isModel({"iPad3,3", "iPad3,4"}))
            return IPAD_3_4;
        if (isModel({"iPad2,5", "iPad2,6", "iPad2,7"}))
            return IPAD_MINI_1;
        if (isModel({"iPad4,4", "iPad4,5"}))
            return IPAD_MINI_2;
        return isModel({"iPad1", "iPad2"}) ? IPAD_1_2 : DEVICE_IOS_UNKNOWN;
    }
    if (isIphone5())
        return IPHONE_5;
    if (isModel({"iPhone1", "iPhone2", "iPod1", "iPod2"}))
        return IPHONE_CLASSIC;
    return isModel({"iPhone3", "iPhone4", "iPod4"}) ? IPHONE_4 : DEVICE_IOS_UNKNOWN;
}

DeviceKind kindOf(const DeviceFacts& facts) {
    if (isIOS())
        return appleKind(facts.osDescription);
    if (isAndroid())
        return DEVICE_ANDROID;
    // A start parameter named `app_id`, whatever its value, is what tells the web page from the
    // desktop.
    return facts.startParameters.contains("app_id") ? DEVICE_WEB_FACEBOOK : DEVICE_DESKTOP;
}

void readOsVersion(const QString& description) {
    const QRegularExpression pattern(R"(iPhone OS (\d+).(\d+))", QRegularExpression::CaseInsensitiveOption);
    const auto version = pattern.match(description);
    // "iPhone OS 9.3 iPad4,4" gives 9 and 3. Without a match the captures are empty and both
    // numbers become 0.
    state().osMajorVersion = version.captured(1).toInt();
    state().osMinorVersion = version.captured(2).toInt();
}

} // namespace

void Initialise() {
    NativeStage& native = NativeStage::Obj();
    state().kind = kindOf(native.facts());
    if (isIOS())
        readOsVersion(native.facts().osDescription);
    // Comes after the kind is stored, because the quality is looked up by it; an unknown kind
    // would give `Low`.
    native.quality = RenderQualityStage();
}

Stage& stage() {
    return Runtime::get<Stage>();
}

int StageWidth() {
    return stage().stageWidth();
}

int StageHeight() {
    return stage().stageHeight();
}

DeviceKind DeviceType() {
    return state().kind;
}

ScreenProfile screenProfile() {
    switch (DeviceType()) {
    case DEVICE_WEB_FACEBOOK:
    case DEVICE_DESKTOP:
        return {74, 326, RenderQuality::Best};
    case IPHONE_CLASSIC:
        return {74, 163, RenderQuality::Low};
    case IPHONE_4:
        return {74, 326, RenderQuality::Low};
    case IPHONE_5:
        return {88, 326, RenderQuality::High};
    case IPAD_1_2:
        return {197, 132, RenderQuality::Low};
    case IPAD_3_4:
        return {197, 264, RenderQuality::High};
    case IPAD_MINI_1:
        return {160, 163, RenderQuality::High};
    case IPAD_MINI_2:
        return {160, 326, RenderQuality::High};
    // Takes in Android, Apple models not listed above, and the time before `Initialise`.
    default:
        return {88, 326, RenderQuality::Low};
    }
}

RenderQuality RenderQualityStage() {
    return screenProfile().quality;
}

int OSMajorVersion() {
    return state().osMajorVersion;
}

int OSMinorVersion() {
    return state().osMinorVersion;
}

QString MACAddress() {
    return state().macAddress;
}

void setMACAddress(const QString& address) {
    state().macAddress = address;
}

int topBannerAdsSize() {
    return state().topBannerAdsSize;
}

void setTopBannerAdsSize(int height) {
    state().topBannerAdsSize = height;
}

int suitableBannerAdsSize() {
    constexpr QSize PHONE_BANNER(320, 50);
    constexpr QSize TABLET_BANNER(768, 90);
    constexpr int WIDEST_PHONE = 600;

    // Elsewhere the height is 50 whatever the width of the stage.
    if (!isIOS() && !isAndroid())
        return PHONE_BANNER.height();
    // An Android device counts as a tablet only while its stage is upright: 800 by 1280 does, but
    // 1280 by 800 gets the phone's banner.
    const bool isTablet = isIOS() ? isIpad() : StageWidth() > WIDEST_PHONE && StageWidth() < StageHeight();
    const QSize banner = isTablet ? TABLET_BANNER : PHONE_BANNER;
    // Scales the banner to the stage's width and never below its own size: a phone stage 640 wide
    // gives 50 * 640 / 320 = 100, and one 240 wide still gives 50. Multiplying first matters in
    // whole numbers: a tablet stage 1024 wide gives 120, while 1024 / 768 taken first would be cut
    // to 1 and give 90.
    return banner.height() * std::max(StageWidth(), banner.width()) / banner.width();
}

} // namespace vx::DeviceInfo

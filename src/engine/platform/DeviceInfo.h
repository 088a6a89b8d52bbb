#pragma once

#include "engine/platform/Mobile.h"
#include "engine/platform/NativeStage.h"

namespace vx {

class Stage;

enum class DeviceKind {
    DEVICE_UNKNOWN,
    IPHONE_CLASSIC,
    IPHONE_4,
    IPHONE_5,
    IPAD_1_2,
    IPAD_3_4,
    IPAD_MINI_1,
    IPAD_MINI_2,
    DEVICE_IOS_UNKNOWN,
    DEVICE_WEB_FACEBOOK,
    DEVICE_ANDROID,
    DEVICE_DESKTOP,
};

/// What follows from a kind of device.
struct ScreenProfile {
    int heightInMillimetres;
    int pixelsPerInch;
    RenderQuality quality;
};

/// The device as the client sees it: the size of the virtual stage and the kind of device.
namespace DeviceInfo {

using Mobile::isAndroid;
using Mobile::isIOS;
using Mobile::isIpad;
using Mobile::isIphone5;
using Mobile::isLandscapeMode;

/// Tells the kind of device from the native stage's facts, and gives that stage the quality which suits it.
void Initialise();

Stage& stage();
/// In whole virtual pixels.
int StageWidth();
int StageHeight();

/// `DEVICE_UNKNOWN` before `Initialise`.
DeviceKind DeviceType();
ScreenProfile screenProfile();
RenderQuality RenderQualityStage();

/// The version of iOS; 0 elsewhere.
int OSMajorVersion();
int OSMinorVersion();

/// Known on Android only.
QString MACAddress();
void setMACAddress(const QString& address);

/// The height of an advertising banner in virtual pixels; 0 until it is set, for which `suitableBannerAdsSize` serves.
int topBannerAdsSize();
void setTopBannerAdsSize(int height);
int suitableBannerAdsSize();

} // namespace DeviceInfo

} // namespace vx

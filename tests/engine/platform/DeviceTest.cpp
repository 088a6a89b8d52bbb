/*
 * Starts the platform layer with made-up device facts and checks what it concludes from them: the
 * kind of device, render quality, device id, back key handling and the web variant's dealings with
 * its page. The fixture's start installs a stage with the facts and then initialises DeviceInfo
 * and Device on top of it. The last two tests cover the system's message composers and the opening
 * of web addresses.
 */
#include "engine/platform/Device.h"

#include "engine/base/HostPage.h"
#include "engine/display/Stage.h"
#include "engine/platform/DeviceInfo.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"

namespace vx {
namespace {

using enum DeviceKind;

class DeviceTest : public EngineTest {
protected:
    // The platform of an earlier start is dropped first, so a test can go through several devices.
    // References returned before are invalid after that.
    static IPlatform& start(DeviceFacts facts, BackKeyHandler onBackKey = {}) {
        Runtime::drop<IPlatform>();
        Runtime::install<NativeStage>(std::move(facts));
        DeviceInfo::Initialise();
        Device::Initialise(std::move(onBackKey), "site.example");
        return *Device::platform();
    }
};

TEST_F(DeviceTest, TellsTheKindOfDeviceAndItsQuality) {
    // The runtime version is decisive: "AND 6" gives Android even with an iPad's name and an
    // app_id, and the app_id counts only without a mobile version. Among iOS devices, iPads are
    // told apart by model, while the phone rows follow the screen: "iPhone3,1" with 640 by 1096 is
    // an IPHONE_5. Unknown models and sizes get low quality.
    const struct {
        DeviceFacts facts;
        DeviceKind kind;
        RenderQuality quality;
    } cases[] = {
        {{}, DEVICE_DESKTOP, RenderQuality::Best},
        {{.startParameters = {{"app_id", "7"}}}, DEVICE_WEB_FACEBOOK, RenderQuality::Best},
        {{"AND 6", "iPad3,3", {2048, 1536}, {{"app_id", "7"}}}, DEVICE_ANDROID, RenderQuality::Low},
        {{"IOS 6", "iPad3,4", {2048, 1536}}, IPAD_3_4, RenderQuality::High},
        {{"IOS 6", "iPad2,5", {768, 1024}}, IPAD_MINI_1, RenderQuality::High},
        {{"IOS 6", "iPad4,5", {1536, 2048}}, IPAD_MINI_2, RenderQuality::High},
        {{"IOS 6", "iPad2,1", {1024, 768}}, IPAD_1_2, RenderQuality::Low},
        {{"IOS 6", "iPad6,7", {2048, 1536}}, DEVICE_IOS_UNKNOWN, RenderQuality::Low},
        {{"IOS 6", "iPhone3,1", {640, 1096}}, IPHONE_5, RenderQuality::High},
        {{"IOS 6", "iPod2,1", {480, 320}}, IPHONE_CLASSIC, RenderQuality::Low},
        {{"IOS 6", "iPhone4,1", {960, 640}}, IPHONE_4, RenderQuality::Low},
        {{"IOS 6", "iPhone7,2", {1334, 750}}, DEVICE_IOS_UNKNOWN, RenderQuality::Low},
    };
    for (const auto& each : cases) {
        // Names the failing row by its version and description.
        SCOPED_TRACE((each.facts.runtimeVersion + ' ' + each.facts.osDescription).toStdString());
        const IPlatform& platform = start(each.facts);
        EXPECT_EQ(DeviceInfo::DeviceType(), each.kind);
        EXPECT_EQ(NativeStage::Obj().quality, each.quality);
        // The iOS platform must be used for the "IOS 6" rows and for no others.
        EXPECT_EQ(dynamic_cast<const CPlatformIOS*>(&platform) != nullptr, each.facts.runtimeVersion == "IOS 6");
    }
}

TEST_F(DeviceTest, ReadsAppleScreensAndVersionsOnIosOnly) {
    // The description and the screen look like Apple's, but on Android they are not read, so the
    // version stays 0.
    start({"AND 6", "iPhone OS 9.3", {2048, 1136}});
    EXPECT_TRUE(Mobile::isLandscapeMode());
    EXPECT_FALSE(Mobile::isRetina() || Mobile::isIpad() || Mobile::isIphone5());
    EXPECT_EQ(DeviceInfo::OSMajorVersion(), 0);

    // The version is found despite the lower case and the underscore: 10_2 gives 10 and 2.
    start({"IOS 6", "iphone os 10_2 iPad2,1", {1024, 768}});
    EXPECT_FALSE(Mobile::isRetina());
    EXPECT_EQ(DeviceInfo::OSMajorVersion(), 10);
    EXPECT_EQ(DeviceInfo::OSMinorVersion(), 2);
    EXPECT_EQ(DeviceInfo::suitableBannerAdsSize(), 120);

    start({"IOS 6", "iPhone4,1", {640, 960}});
    EXPECT_TRUE(Mobile::isRetina());
    // The banner is 160 on this Retina phone, against 120 on the iPad above without Retina.
    EXPECT_EQ(DeviceInfo::suitableBannerAdsSize(), 160);
}

TEST_F(DeviceTest, AndroidTakesItsIdFromTheFirstHardwareAddress) {
    DeviceFacts phone = androidPhone();
    // With no hardware address to go by, the id falls back to the test id.
    EXPECT_EQ(start(phone).DeviceId(), TestDeviceIDClass::DeviceID);
    EXPECT_FALSE(Device::platform()->HasNetworkConnection());

    phone.networkInterfaces = [] {
        // The first address is blank and is skipped. The second is taken with its space removed,
        // even though its flag is false. The third, flagged true, accounts for the network
        // connection.
        return std::vector<NetworkInterface>{{" \t", false}, {"02:00:5E 10:00:00", false}, {"02:01", true}};
    };
    EXPECT_EQ(start(phone).DeviceId(), "02:00:5E10:00:00");
    EXPECT_EQ(DeviceInfo::MACAddress(), "02:00:5E10:00:00");
    EXPECT_TRUE(Device::platform()->HasNetworkConnection());
}

TEST_F(DeviceTest, OnlyTheFirstHandlerOnAndroidCanKeepTheBackKey) {
    bool systemMayGoOn = true;
    // The handler says whether the system may go on, and pressKey returns the opposite: true means
    // that the key was kept.
    start(androidPhone(), [&] { return systemMayGoOn; });
    // This handler would keep the key, so the false below shows that the first one is still in
    // charge.
    Device::Initialise([] { return false; });
    EXPECT_FALSE(NativeStage::Obj().pressKey(Qt::Key_Back));

    systemMayGoOn = false;
    EXPECT_TRUE(NativeStage::Obj().pressKey(Qt::Key_Back));
    // The handler would hold back the back key now, but another key does not reach it.
    EXPECT_FALSE(NativeStage::Obj().pressKey(Qt::Key_PageUp));

    // On the desktop the handler has no say, even when it refuses.
    start({}, [] { return false; });
    EXPECT_FALSE(NativeStage::Obj().pressKey(Qt::Key_Back));
}

TEST_F(DeviceTest, TheWebVariantServesTheDesktopAndTalksToItsPage) {
    // Records the name of each function called and gives every call the same browser description.
    struct Page : HostPage {
        std::optional<QString> call(const QString& function, const QJsonArray&) override {
            calls << function;
            return "Mozilla/4.0 (compatible; MSIE 8.0)";
        }
        QStringList calls;
    };

    // Without an app_id this counts as the desktop, so the user_id is ignored and the test id is
    // used.
    auto& desktop = dynamic_cast<CPlatformFacebook&>(start({.startParameters = {{"user_id", "42"}}}));
    EXPECT_EQ(desktop.DeviceId(), TestDeviceIDClass::DeviceID);
    EXPECT_EQ(desktop.FullDomain(), "www.site.example");
    EXPECT_EQ(desktop.UserAgent(), "[No Page Bridge]");

    // Even with a page installed, the desktop's request for permissions does not reach it.
    const Page& page = Runtime::install<HostPage, Page>();
    desktop.RequestPermissions();
    EXPECT_THAT(page.calls, testing::IsEmpty());

    // From here on desktop refers to a dropped platform and must not be used.
    auto& web = dynamic_cast<CPlatformFacebook&>(
        start({.startParameters = {{"app_id", "7"}, {"user_id", "42"}, {"domain_prefix", "m"}}}));
    EXPECT_EQ(web.DeviceId(), "42");
    EXPECT_EQ(web.FullDomain(), "m.site.example");
    web.RequestPermissions();
    // Checked before UserAgent, which asks the page as well and would add to the calls.
    EXPECT_THAT(page.calls, testing::ElementsAre("checkPermissions"));
    EXPECT_EQ(web.UserAgent(), "Internet Explorer");
}

TEST_F(DeviceTest, TheSystemsComposersAreNotOfferedAndSaySoWhileTheSwitchIsOn) {
    LogCapture log;
    const auto askForAll = [] {
        Device::socialComposerTwitter();
        Device::postTwitter("a message");
        Device::socialComposerFacebook(true);
        Device::sendGenericMessage();
        Device::sendGenericMessageWithImage();
        Device::sendEmail("subject", "ann@example.com", "a message");
    };
    askForAll();
    EXPECT_THAT(log.lines, testing::IsEmpty());

    Debug::turnOn();
    askForAll();
    // Six calls give five lines, so the count does not match the calls one for one.
    EXPECT_EQ(log.lines.size(), 5);
    EXPECT_THAT(log.text(),
                testing::AllOf(testing::HasSubstr("socialComposerTwitter"), testing::HasSubstr("postTwitter"),
                               testing::HasSubstr("socialComposerFacebook"),
                               testing::HasSubstr("sendGenericMessageWithImage")));
}

TEST_F(DeviceTest, TheBrowserOpensOnlyWebAddressesAndKeepsTheirEscapes) {
    FakePlatform platform;
    // Refused are an empty address, other schemes, addresses without a scheme or host, one that a
    // command could take for an option, and one with a leading space.
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "smb://host/x", "//host/x", "https://",
                                "-flag", " http://host/", "http:relative"})
        EXPECT_FALSE(Browser::Obj().open(refused)) << refused;

    // The scheme may be in capitals and comes out in lower case. The escapes must survive: a
    // decoded %26 would split the value of x, and a decoded %2B would change the token.
    EXPECT_TRUE(Browser::Obj().open("HTTPS://pay.example:8443/in?token=a%2Bb%2F%3D&x=%26"));
    // The list holds this one address, so none of the refused ones reached the browser.
    EXPECT_THAT(platform.browser.opened, testing::ElementsAre("https://pay.example:8443/in?token=a%2Bb%2F%3D&x=%26"));
}

} // namespace
} // namespace vx

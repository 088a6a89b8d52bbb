/*
 * Gives the platforms their device ids and their few special services. On Android and the web,
 * `Initialise` draws the id from the device facts or falls back on a fixed one; on iOS it only
 * logs. The web platform also takes its domain from the start parameters and speaks to its host
 * page through `callPage`, which gives nothing when there is no page.
 */
#include "engine/platform/Platforms.h"

#include "engine/base/Debug.h"
#include "engine/base/HostPage.h"
#include "engine/base/Runtime.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

bool isOnSocialPage() {
    return DeviceInfo::DeviceType() == DeviceKind::DEVICE_WEB_FACEBOOK;
}

std::optional<QString> callPage(const QString& function, const QJsonArray& arguments = {}) {
    auto* page = Runtime::find<HostPage>();
    return page ? page->call(function, arguments) : std::nullopt;
}

QString browserNamedIn(const QString& userAgent) {
    constexpr std::pair<const char*, const char*> NAMES_BY_TOKEN[] = {{"Safari", "Safari"},
                                                                      {"Firefox", "Firefox"},
                                                                      {"Chrome", "Chrome"},
                                                                      {"MSIE", "Internet Explorer"},
                                                                      {"Opera", "Opera"}};
    for (const auto& [token, name] : NAMES_BY_TOKEN) {
        if (userAgent.contains(token))
            return name;
    }
    return "[Unknown Browser]";
}

} // namespace

CPlatformAndroid::CPlatformAndroid(NativeStage& stage, BackKeyHandler onBackKey) {
    // The connection is tied to `lifetime`, so it ends with this platform.
    stage.keyDown.connect(lifetime, [onBackKey = std::move(onBackKey)](KeyPress& press) {
        // Consumed only when the handler says no; without a handler, the system acts on the key as
        // usual.
        if (press.key == Qt::Key_Back && onBackKey && !onBackKey())
            press.consumed = true;
    });
}

void CPlatformAndroid::Initialise(const DeviceFacts& facts) {
    Debug::log("AndroidInterfaceClass::Initialise()");
    device = facts;
    // An id from an earlier call is kept; the fixed id serves only when no interface gives an
    // address.
    if (deviceId.isEmpty())
        takeHardwareAddress();
    if (deviceId.isEmpty())
        deviceId = TestDeviceIDClass::DeviceID;
}

void CPlatformAndroid::takeHardwareAddress() {
    for (const NetworkInterface& each : device.networkInterfaces()) {
        // Inner spaces go too. An address that is blank afterwards passes the turn to the next
        // interface.
        deviceId = each.hardwareAddress.simplified().remove(' ');
        if (!deviceId.isEmpty()) {
            DeviceInfo::setMACAddress(deviceId);
            return;
        }
    }
}

bool CPlatformAndroid::HasNetworkConnection() const {
    return std::ranges::any_of(device.networkInterfaces(), &NetworkInterface::active);
}

void CPlatformIOS::Initialise(const DeviceFacts&) {
    Debug::log("IOSInterfaceClass::Initialise()");
}

void CPlatformFacebook::Initialise(const DeviceFacts& facts) {
    Debug::log("CPlatformFacebook::Initialise()");
    deviceId = isOnSocialPage() ? facts.startParameters.value("user_id") : TestDeviceIDClass::DeviceID;
    // The present value is the default, so a missing parameter leaves the domain as it was.
    domainBase = facts.startParameters.value("domain_base", domainBase);
    domainPrefix = facts.startParameters.value("domain_prefix", domainPrefix);
}

void CPlatformFacebook::RequestBrowserRefresh() const {
    callPage("browserRefresh");
}

void CPlatformFacebook::RequestPermissions() const {
    if (isOnSocialPage())
        callPage("checkPermissions", {true});
}

QString CPlatformFacebook::UserAgent() {
    // The name is kept from the first answer on; without an answer, the next call asks again.
    if (!browserName) {
        const auto userAgent = callPage("window.navigator.userAgent.toString");
        if (!userAgent)
            return "[No Page Bridge]";
        browserName = browserNamedIn(*userAgent);
    }
    return *browserName;
}

} // namespace vx

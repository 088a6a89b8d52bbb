/*
 * Gathers the facts about the real device into a plain `DeviceFacts`. The screen is read from the
 * `QGuiApplication`, so that must exist first.
 */
#include "engine/platform/DeviceFacts.h"

#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>

#ifdef Q_OS_IOS
#include <sys/utsname.h>
#endif

namespace vx {

namespace {

QString platformCode() {
    static const QHash<QString, QString> codes{
        {"android", "AND"}, {"ios", "IOS"}, {"macos", "MAC"}, {"wasm", "WEB"}, {"windows", "WIN"}};
    // `productType` names the distribution on Linux, such as "ubuntu", so anything outside the
    // table counts as Linux.
    return codes.value(QSysInfo::productType(), "LNX");
}

QString describeSystem() {
#ifdef Q_OS_IOS
    utsname system{};
    uname(&system);
    // `DeviceInfo` finds the version and the model in this text, so its "iPhone OS" stays the same
    // on an iPad.
    return "iPhone OS " + QSysInfo::productVersion() + ' ' + system.machine;
#else
    return QSysInfo::prettyProductName();
#endif
}

std::vector<NetworkInterface> listNetworkInterfaces() {
    std::vector<NetworkInterface> found;
    for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
        if (!each.flags().testFlag(QNetworkInterface::IsLoopBack))
            found.push_back({each.hardwareAddress(), each.flags().testFlag(QNetworkInterface::IsRunning)});
    }
    return found;
}

} // namespace

DeviceFacts DeviceFacts::ofThisDevice(QHash<QString, QString> startParameters) {
    DeviceFacts facts;
    facts.runtimeVersion = platformCode() + ' ' + qVersion();
    facts.osDescription = describeSystem();
    // Qt gives the size in device-independent pixels: 400 by 800 at a ratio of 2 becomes 800 by
    // 1600. Without a screen the default size stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        facts.fullScreenSize = screen->size() * screen->devicePixelRatio();
    facts.startParameters = std::move(startParameters);
    // Stores the function and not its result, so each call lists the interfaces as they are at
    // that time.
    facts.networkInterfaces = listNetworkInterfaces;
    return facts;
}

} // namespace vx

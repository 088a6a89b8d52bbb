#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace vx {

struct NetworkInterface {
    QString hardwareAddress;
    bool active = false;
};

/// All that the client knows of the device it runs on. It is plain data, so a test can describe any phone or tablet.
/// The defaults describe a desktop without a network.
struct DeviceFacts {
    /// The platform's code ("AND", "IOS", "LNX", "MAC", "WIN", "WEB"), a blank and the toolkit's version.
    QString runtimeVersion = "LNX";
    /// The operating system and the model, such as "iPhone OS 9.3 iPad4,4".
    QString osDescription{};
    /// In device pixels.
    QSize fullScreenSize{1024, 768};
    QHash<QString, QString> startParameters{};
    std::function<std::vector<NetworkInterface>()> networkInterfaces = [] { return std::vector<NetworkInterface>(); };

    static DeviceFacts ofThisDevice(QHash<QString, QString> startParameters = {});
};

} // namespace vx

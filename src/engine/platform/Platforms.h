#pragma once

#include "engine/platform/IPlatform.h"
#include "engine/platform/NativeStage.h"

#include <optional>

namespace vx {

/// Answers whether the system may go on to handle the Back key.
using BackKeyHandler = std::function<bool()>;

/// Android: guards the Back key, and takes the device id from the network hardware.
class CPlatformAndroid final : public IPlatform {
public:
    CPlatformAndroid(NativeStage& stage, BackKeyHandler onBackKey);

    void Initialise(const DeviceFacts& facts) override;
    QString DeviceId() const override { return deviceId; }
    bool HasNetworkConnection() const override;

private:
    void takeHardwareAddress();

    DeviceFacts device;
    QString deviceId;
    Lifetime lifetime;
};

/// iOS, which gives out no id of the hardware.
class CPlatformIOS final : public IPlatform {
public:
    void Initialise(const DeviceFacts& facts) override;

    /// Apple's service for testers is not used: these two do nothing.
    void InitialiseTestFlight(const QString& /*token*/) {}
    void ShowTestFlightFeedback() {}
};

/// A web page, which may be the social network's, and the desktop.
class CPlatformFacebook final : public IPlatform {
public:
    /// The site's domain serves as the domain base when the start parameters name none.
    explicit CPlatformFacebook(QString siteDomain) : domainBase(std::move(siteDomain)) {}

    void Initialise(const DeviceFacts& facts) override;
    QString DeviceId() const override { return deviceId; }

    QString DomainPrefix() const { return domainPrefix; }
    QString DomainBase() const { return domainBase; }
    QString FullDomain() const { return domainPrefix + '.' + domainBase; }

    void RequestBrowserRefresh() const;
    void RequestPermissions() const;
    /// The browser's name.
    QString UserAgent();

private:
    QString deviceId;
    QString domainBase;
    QString domainPrefix = "www";
    std::optional<QString> browserName;
};

} // namespace vx

#pragma once

#include "client/config/LaunchOptions.h"

#include <any>

namespace vx {

/// What a desktop program that hosts the client in windows of its own would offer it. This client is its own desktop
/// host, so nothing implements it, and `IPreloader::Initialise` ignores one that it is given.
class IDesktopClient {
public:
    virtual ~IDesktopClient() = default;

    virtual void OnMobileAppAssetsLoading(double progress) = 0;
    virtual bool NeedToHideLogo() const = 0;
    virtual std::any CreateNativeWindow(const QJsonObject& options) = 0;
    virtual std::any CreateWebView() = 0;
    virtual const LoaderInfo& GetLoaderInfo() const = 0;
    virtual std::any GetMainNativeWindow() = 0;
    virtual bool NeedMultipleWindows() const = 0;
    virtual void OnMainAppLoaded() = 0;
    virtual void OnMainAppConnecting(const QString& domain, int port) = 0;
    virtual bool RunShell(const QString& command) = 0;
    virtual void RestartApp() = 0;
};

} // namespace vx

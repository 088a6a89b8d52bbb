#pragma once

#include "client/config/IDesktopClient.h"
#include "client/config/LaunchOptions.h"

namespace vx {

class DisplayObject;
class DisplayObjectContainer;
class NativeStage;

/// The host as the app sees it: the loading screen's status line, the operator's pages and the promotion banner.
/// A page whose address is empty in this edition opens nothing.
class IPreloader {
public:
    virtual ~IPreloader() = default;

    virtual const LoaderInfo& getLoaderInfo() const = 0;
    virtual NativeStage& getStage() = 0;

    /// Shows the loading screen and reads the configuration. A desktop client and its data are ignored.
    virtual void Initialise(IDesktopClient* desktopClient = nullptr, const QJsonObject& desktopData = {}) = 0;
    /// Creates and starts the app object, once.
    virtual void OnAllAssetsLoaded() = 0;
    virtual void RestartApp() = 0;

    virtual void OnMobileAppAssetsLoading(double progress) = 0;
    virtual void OnMainAppConnecting(const QString& domain, int port) = 0;
    /// Takes the loading screen away and checks for a newer version.
    virtual void OnMainAppLoaded() = 0;
    virtual void OnError(const QString& message) = 0;

    virtual void OpenForgotLoginWindow() = 0;
    virtual void OpenSignUpWindow() = 0;
    virtual void OpenFaqWindow() = 0;
    virtual void OpenRuleWindow() = 0;
    virtual void OpenLivechatWindow(const QString& membershipId) = 0;
    virtual void OpenContactUsWindow() = 0;
    /// The balance is refreshed when the in-app view of this page closes.
    virtual void OpenCashierWindow() = 0;
    virtual void OpenWithdrawalWindow() = 0;
    virtual void OpenDepositWindow() = 0;
    virtual void OpenCashierHistoryWindow() = 0;
    /// The page opens in the browser, whatever the window is asked to be.
    virtual void OpenFundTransferWindow(const QString& title, int width, int height,
                                        const QString& target = "mainframe") = 0;

    virtual void LoadMobileBanner(const QString& domain, int httpPort, const QString& httpProtocol,
                                  bool isAdvertising = false) = 0;

    // A host that gives each table a window of its own overrides the rest. The defaults are those of a single window.

    virtual bool IsDesktopVersion() const { return false; }
    virtual bool NeedMultipleWindows() const { return false; }
    virtual void OpenUtilityWindow(DisplayObjectContainer& /*content*/, const QString& /*title*/, int /*width*/,
                                   int /*height*/) {}
    virtual void OpenGameWindow(DisplayObjectContainer& /*gameScreen*/, const QString& /*title*/,
                                bool /*isMainWindow*/ = false) {}
    virtual void CloseGameWindow(DisplayObject& /*content*/) {}
    /// What stands for the host itself among views: the root of the display, which the host's own window shows.
    static DisplayObjectContainer& hostView();
    /// The content of the window that has the focus: the host's own unless a table has a window of its own.
    virtual DisplayObjectContainer& GetFocusWindowView() { return hostView(); }
};

} // namespace vx

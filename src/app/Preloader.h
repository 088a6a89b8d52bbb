#pragma once

#include "app/BannerHost.h"
#include "app/UpdateCheck.h"
#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "engine/base/Clock.h"

namespace vx {

class AlertForm;
class IApp;
class PreloaderScreen;
class UIWebView;

/// The host: the first object that runs. It shows the loading screen, reads the configuration and starts the app
/// object. From then on it opens the operator's pages and watches how long the client stays in the background.
class Preloader final : public IPreloader {
public:
    static constexpr int BASE_WIDTH = 1024;
    static constexpr int BASE_HEIGHT = 768;
    static constexpr double BASE_ASSET_SIZE = 2;
    /// The longest time in the background that a session survives.
    static constexpr std::chrono::seconds MAX_DISCONNECT_TIME{1800};

    explicit Preloader(LoaderInfo loaderInfo) : loaderInfo(std::move(loaderInfo)) {}

    /// Whoever runs the client should start it afresh.
    Signal<> restartRequested;
    /// The player has read why the client cannot start, and whoever runs it should end it with a failure.
    Signal<> quitRequested;

    /// Begins the start-up, which goes on in later events. It stops for good at a file that it cannot do without.
    void start();

    const LoaderInfo& getLoaderInfo() const override { return loaderInfo; }
    NativeStage& getStage() override;
    void Initialise(IDesktopClient* desktopClient = nullptr, const QJsonObject& desktopData = {}) override;
    void OnAllAssetsLoaded() override;
    void RestartApp() override;

    void OnMobileAppAssetsLoading(double progress) override;
    void OnMainAppConnecting(const QString& domain, int port) override;
    void OnMainAppLoaded() override;
    void OnError(const QString& message) override { showStatus(message); }

    void OpenForgotLoginWindow() override { openWebView(pages().GetForgotLoginUrl()); }
    void OpenSignUpWindow() override { openInBrowser(pages().GetSignUpUrl()); }
    void OpenFaqWindow() override { openWebView(pages().GetFaqUrl()); }
    void OpenRuleWindow() override { openWebView(pages().GetRuleUrl()); }
    void OpenLivechatWindow(const QString& membershipId) override { openWebView(pages().GetLivechatUrl(membershipId)); }
    void OpenContactUsWindow() override { openInBrowser(pages().GetContactUsUrl()); }
    void OpenCashierWindow() override;
    void OpenWithdrawalWindow() override { openWebView(pages().GetWithdrawalUrl()); }
    void OpenDepositWindow() override { openInBrowser(pages().GetDepositUrl()); }
    void OpenCashierHistoryWindow() override { openWebView(pages().GetCashierHistoryUrl()); }
    void OpenFundTransferWindow(const QString& /*title*/, int /*width*/, int /*height*/,
                                const QString& /*target*/ = "mainframe") override {
        openInBrowser(pages().GetFundTransferUrl());
    }

    void LoadMobileBanner(const QString& domain, int httpPort, const QString& httpProtocol,
                          bool isAdvertising = false) override;

private:
    static const PageAddresses& pages() { return GameSetting::Obj().pages; }
    static void openInBrowser(const QString& address);
    void openWebView(const QString& address, Callback<> onClose = {});

    void readConfiguration();
    void configured(const QString& problem);
    void goOnWhenConfigured();
    void stopStartUp(const QString& problem);
    void recoverFromLackOfMemoryLater();
    void recoverFromLackOfMemory();
    void quitForLackOfMemory();
    void loadGameResources();
    void checkForUpdate();
    void showStatus(const QString& text);
    void handleActivation();
    void handleDeactivation();

    LoaderInfo loaderInfo;
    IApp* app = nullptr;
    std::shared_ptr<PreloaderScreen> loadingScreen;
    std::shared_ptr<UIWebView> webView;
    UpdateCheck updateCheck;
    BannerHost banner;
    /// A date, since a steady clock stands still while the device sleeps.
    std::optional<QDateTime> inBackgroundSince;
    QString loadingLanguage;
    bool showsFrameFigures = false;
    bool hasShownLoadingScreen = false;
    bool hasDrawnFirstScreen = false;
    /// Empty once the configuration has been read, and what is wrong with it when it could not be.
    std::optional<QString> configurationProblem;
    Lifetime checkingOnReturn;
    Lifetime awaitingFrame;
    Lifetime lackOfMemoryRecovery;
    std::weak_ptr<AlertForm> lackOfMemoryAlert;
    Lifetime lifetime;
};

} // namespace vx

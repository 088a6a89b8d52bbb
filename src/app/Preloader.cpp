#include "app/Preloader.h"

#include "app/MemoryLimits.h"
#include "app/PreloaderAlertForm.h"
#include "app/PreloaderScreen.h"
#include "app/UIWebView.h"
#include "client/config/Language.h"
#include "client/config/PreloaderAssets.h"
#include "client/session/Main.h"
#include "client/widgets/AlertForm.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/Text.h"
#include "engine/platform/AudioModule.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"

namespace vx {

void Preloader::start() {
    allocationFailed().connect(lifetime, [this] { recoverFromLackOfMemoryLater(); });
    DeviceInfo::Initialise();
    GameSetting::Obj().preloader = this;
    RenderEngine::Obj().setUpRender();
    // Both are settled before the configuration, which may name another language and turn the log on, is read: the
    // loading screen speaks the language of the last run.
    loadingLanguage = GameSetting::storedLanguage(loaderInfo.language);
    showsFrameFigures = Debug::DEBUG();
    readConfiguration();
    PreloaderAssets::Obj().initialise(lifetime, [this] {
        getStage().activated.connect(lifetime, [this] { handleActivation(); });
        getStage().deactivated.connect(lifetime, [this] { handleDeactivation(); });
        handleActivation();
        Initialise();
    });
}

NativeStage& Preloader::getStage() {
    return NativeStage::Obj();
}

void Preloader::Initialise(IDesktopClient* /*desktopClient*/, const QJsonObject& /*desktopData*/) {
    checkingOnReturn.end();
    Language::setLangId(Language::getLangIdByLangStr(loadingLanguage));

    RenderEngine& engine = RenderEngine::Obj();
    engine.setupBaseScreenSize(BASE_WIDTH, BASE_HEIGHT, BASE_ASSET_SIZE, {BASE_ASSET_SIZE});
    if (showsFrameFigures)
        engine.showStats();
    loadingScreen = engine.root().add<PreloaderScreen>();
    showStatus(Language::getPreloaderText("loading"));
    hasShownLoadingScreen = true;
    goOnWhenConfigured();
}

/// The configuration is read beside the loading screen's assets, one file after another, since each may name the
/// next. Its outcome waits for the loading screen, which tells a problem with it.
void Preloader::readConfiguration() {
    GameSetting& setting = GameSetting::Obj();
    const auto stop = [this](const QString& problem) { configured(problem); };
    setting.LoadOperatorConfig(
        lifetime,
        [this, &setting, stop] {
            setting.LoadAuthConfigAndSettings(
                lifetime,
                [this, &setting, stop] {
                    setting.CheckHttpDomainOverriden();
                    setting.LoadOperatorSettings(lifetime, [this] { configured(QString()); }, stop);
                },
                stop);
        },
        stop);
}

void Preloader::configured(const QString& problem) {
    configurationProblem = problem;
    goOnWhenConfigured();
}

void Preloader::goOnWhenConfigured() {
    if (!hasShownLoadingScreen || !configurationProblem)
        return;
    if (!configurationProblem->isEmpty())
        return stopStartUp(*configurationProblem);
    loadGameResources();
}

/// The same line goes to stderr for whoever started the client from a terminal, and to the alert for a player who
/// started it from a menu.
void Preloader::stopStartUp(const QString& problem) {
    Debug::report("Cannot start: " + problem);
    const QString message = fillPlaceholder(Language::getPreloaderText("cannotstart"), "problem", problem);
    const auto alert = PreloaderAlertForm::getUpdateAlertForm(message, RenderEngine::Obj().root(),
                                                              {lifetime, [this] { quitRequested(); }});
    alert->okButton->setText(Language::getPreloaderText("ok"));
}

/// Short of memory, event after event may fail. The player goes back once, as an event of its own, so that nothing
/// of the failed one is still running when its screens go; and not again while he has the reason before him.
void Preloader::recoverFromLackOfMemoryLater() {
    const auto alert = lackOfMemoryAlert.lock();
    if (lackOfMemoryRecovery.isInUse() || (alert && !alert->isClosed()))
        return;
    try {
        Clock::Obj().after(lackOfMemoryRecovery, 0ms, [this] { recoverFromLackOfMemory(); });
    } catch (const std::exception&) {
        quitForLackOfMemory();
    }
}

/// What failed for want of memory may have left a wait that nothing will end, such as a spinner for a table that will
/// never open. Going back to the login screen ends every one of them, and the player learns why.
void Preloader::recoverFromLackOfMemory() {
    try {
        if (!app)
            throw std::bad_alloc();
        AlertForm::CloseAll();
        Main::Obj().Logout();
        lackOfMemoryAlert = Helpers::PopUpAlert(Language::Obj().text("outofmemory"));
    } catch (const std::exception&) {
        quitForLackOfMemory();
    }
}

void Preloader::quitForLackOfMemory() {
    Debug::report("vantorix: " + lackOfMemory());
    quitRequested();
}

void Preloader::loadGameResources() {
    if (Debug::DEBUG())
        Debug::log("Language.langId: " + numberText(int(Language::langId())));
    getStage().activated.connect(checkingOnReturn, [this] {
        // The window's first activation comes before the first screen is drawn, after which the check runs anyway.
        if (hasDrawnFirstScreen)
            checkForUpdate();
    });
    OnAllAssetsLoaded();
}

void Preloader::OnAllAssetsLoaded() {
    if (app)
        return;
    app = &Main::Obj();
    app->initialize(*this);
}

void Preloader::RestartApp() {
    checkingOnReturn.end();
    if (Debug::DEBUG())
        Debug::log("url = " + loaderInfo.url);
    restartRequested();
}

void Preloader::OnMobileAppAssetsLoading(double progress) {
    showStatus(progress < 1 ? numberText(std::round(progress * 100)) + '%'
                            : Language::getPreloaderText("initializing"));
}

void Preloader::OnMainAppConnecting(const QString& domain, int /*port*/) {
    showStatus(Language::getPreloaderText(domain.isEmpty() ? "authenticating" : "connectingto"));
}

void Preloader::OnMainAppLoaded() {
    if (const auto screen = std::exchange(loadingScreen, nullptr))
        screen->dispose();
    // The login screen's first frame comes before the check, which would only make it later.
    awaitingFrame.end();
    if (!RenderEngine::Obj().isShownInWindow()) {
        hasDrawnFirstScreen = true;
        return checkForUpdate();
    }
    RenderEngine::Obj().frameDrawn.connect(awaitingFrame, [this] {
        awaitingFrame.end();
        if (Debug::DEBUG())
            Debug::log("Screen drawn");
        AudioModule::loadAhead();
        // A graphics card shows the frame only once this returns, and the check's first request sets up TLS first.
        Clock::Obj().after(awaitingFrame, Seconds(0), [this] {
            awaitingFrame.end();
            hasDrawnFirstScreen = true;
            checkForUpdate();
        });
    });
}

void Preloader::checkForUpdate() {
    showStatus(UpdateCheck::statusText());
    updateCheck.checkForUpdate();
}

void Preloader::showStatus(const QString& text) {
    if (loadingScreen)
        loadingScreen->changeLoadingText(text);
}

void Preloader::handleDeactivation() {
    inBackgroundSince = Clock::Obj().now();
    getStage().keepsAwake = false;
    getStage().runsInBackground = true;
    Debug::log("The client went to the background");
}

void Preloader::handleActivation() {
    const auto since = std::exchange(inBackgroundSince, std::nullopt);
    if (app && since && Milliseconds(since->msecsTo(Clock::Obj().now())) > MAX_DISCONNECT_TIME)
        app->ForceToDisconnect();
    getStage().keepsAwake = true;
    getStage().runsInBackground = false;
    Debug::log("The client is in front");
}

void Preloader::OpenCashierWindow() {
    openWebView(pages().GetCashierUrl(), {lifetime, [this] { app->refreshBalance(true); }});
}

void Preloader::openInBrowser(const QString& address) {
    Browser::Obj().open(address);
}

void Preloader::openWebView(const QString& address, Callback<> onClose) {
    if (!webAddress(address))
        return;
    if (!webView)
        webView = make<UIWebView>();
    if (!webView->loadURL(address, std::move(onClose)))
        openInBrowser(address);
}

void Preloader::LoadMobileBanner(const QString& domain, int httpPort, const QString& httpProtocol, bool isAdvertising) {
    banner.show({pages().GetBannerUrl(), isAdvertising, domain, httpPort, httpProtocol},
                {lifetime, [this] { app->ShowAdvertising(); }});
}

} // namespace vx

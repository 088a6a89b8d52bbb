/*
 * Leads the client from start-up through a login and a proved socket to the lobby, and back to the
 * login screen. initialize() joins the parts by their signals and loads the language; then
 * CheckConditionsToLoadLobbyOrLoginScreen() chooses the next step, and it runs again after a
 * refused login or a proved connection. An accepted login passes through openSession() to the
 * socket, and the proof through LoadLobbyScreen() to handOverToLobby(). Steps still waiting on the
 * way to the lobby hang on handOver, so ending it cancels them.
 */
#include "client/session/Main.h"

#include "client/config/Assets.h"
#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/ConnectionAlerts.h"
#include "client/session/Director.h"
#include "client/session/IAccountFeatures.h"
#include "client/session/ILobby.h"
#include "client/session/ILoginScreen.h"
#include "client/session/OperatorEndpoint.h"
#include "client/session/ShareScreenHandler.h"
#include "client/widgets/AvatarClip.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalStore.h"

namespace vx {

namespace {

/// Lets the login screen be drawn before the heavy files are read.
constexpr Milliseconds ASSET_LOADING_DELAY{50};
constexpr Milliseconds LOBBY_DELAY{100};

ILoginScreen& loginScreen() {
    return Runtime::get<ILoginScreen>();
}

QString storedLanguageOrEnglish() {
    return LocalStore::Obj().get(StoreKey::LANG).text("en");
}

/// Until the server's `playerInfo` arrives, the player is whoever the page or the host names.
void takeProvisionalPlayer(const LaunchOptions& launch) {
    const Json user = launch.query()["user"];
    const Json userToken = launch.parameters()["userToken"];
    if (!user.exists() && !userToken.truthy())
        return;
    UserData& player = UserData::player();
    // The page's user wins over the host's token. With user 1205 the id is 1205 and both token and
    // nickname are "1205"; with a userToken alone, the id is its number and the token its text.
    player.id = user.exists() ? user.integer() : userToken.integer();
    player.token = user.exists() ? numberText(player.id) : userToken.text();
    // The nickname may be shown, which a token must never be.
    player.setNickName(numberText(player.id));
}

} // namespace

Main& Main::Obj() {
    return Runtime::get<Main>();
}

Main::Main() {
    Device::setApp(lifetime, *this);
}

// The order matters: connectParts() dereferences host, and the language callback may start a
// login, which needs the authenticator that connectParts() makes.
void Main::initialize(IPreloader& preloader) {
    host = &preloader;
    Director::instance().initialize(preloader);
    Device::Initialise([] { return true; }, Deployment::Obj().siteAddress);
    UILabel::defaultTextFieldFilterFactory() = Helpers::defaultTextFieldFilterFactory;
    connectParts();
    takeProvisionalPlayer(GameSetting::Obj().launch);
    loadLanguage();
}

// The handlers capture this and hang on lifetime, the last member of the class, which is destroyed
// before the parts that they use.
void Main::connectParts() {
    session = std::make_shared<SocketSession>(*host);
    Runtime::adopt<IRequestSink>(session);

    authenticator.emplace(*host, loginScreen());
    // A new login may be the same player again, who must be identified anew, so the record of the
    // last login goes.
    authenticator->requesting.connect(lifetime, [this] { identity.forgetPlayers(); });
    authenticator->accepted.connect(lifetime, [this](const AuthenticateResponseData& reply) { openSession(reply); });
    authenticator->refused.connect(lifetime, [this] { CheckConditionsToLoadLobbyOrLoginScreen(); });
    // The player has just closed the alert that says why, and a second one would only repeat it.
    authenticator->abandoned.connect(lifetime, [this] { Logout(); });

    assets.progressed.connect(lifetime, [this](double progress) { host->OnMobileAppAssetsLoading(progress); });
}

void Main::loadLanguage() {
    const LangId language = Language::getLangIdByLangStr(GameSetting::storedLanguage());
    UserData::player().lang = int(language);
    Language::Obj().setLang(language, lifetime, [this] {
        if (auto* social = Runtime::find<ISocialLayer>())
            social->start(LocalStore::Obj().get(StoreKey::LAST_TIME_INVITED_FRIENDS));
        CheckConditionsToLoadLobbyOrLoginScreen();
    });
}

void Main::CheckConditionsToLoadLobbyOrLoginScreen() {
    // A call before the fonts are there is dropped, not queued. The callback in loadLanguage()
    // comes here again once the language is set.
    if (!Language::Obj().LoadFontCompleted())
        return;

    const auto login = GameSetting::Obj().authenticateData;
    if (!login) {
        // Without a login, a lobby on show is left alone, so that a late call does not throw the
        // player out of it.
        if (const auto* lobby = Runtime::find<ILobby>(); lobby && lobby->IsShown())
            return;
        showLoginScreen();
        Clock::Obj().after(lifetime, ASSET_LOADING_DELAY, [this] { assets.start(); });
    } else if (Socket() && Socket()->Valid()) {
        // A hand-over left from an earlier proof is dropped first, or two of them could run.
        // whenLoaded() acts at once if everything is loaded, and otherwise waits under the same
        // lifetime.
        handOver.end();
        assets.whenLoaded(handOver, [this] { LoadLobbyScreen(); });
    } else {
        showLoginScreen();
        loginScreen().addRealLoginLoadingAnimation();
        authenticator->authenticate(login);
    }
}

void Main::showLoginScreen() {
    Director::instance().replace(loginScreen().screen());
    host->OnMainAppLoaded();
}

void Main::UserLogin(const QString& userName, const QString& password, const QString& operatorCode) {
    const GameSetting& setting = GameSetting::Obj();
    // The operator code alone picks the kind of login: the QRN one gets its own class, any other
    // code the common one.
    const std::shared_ptr<CommonAuthenticateData> login = operatorCode == setting.authenticateConfigData.QRNoperatorCode
                                                              ? std::make_shared<QRNAuthenticateData>()
                                                              : std::make_shared<CommonAuthenticateData>();
    login->operatorCode = operatorCode;
    login->username = userName;
    login->password = password;
    login->language = setting.authenticateData ? setting.authenticateData->language : GameSetting::storedLanguage();
    // value() throws if initialize() has not made the authenticator yet.
    authenticator.value().authenticate(login);
}

void Main::MobilePlayForFun() {
    const auto login = std::make_shared<MobileAuthenticateData>();
    login->operatorCode = GameSetting::Obj().authenticateConfigData.TrialoperatorCode;
    login->accessToken = Deployment::Obj().guestAccessToken;
    login->language = GameSetting::storedLanguage();
    authenticator.value().authenticate(login);
}

void Main::RegisterAsFunPlayer() {
    requests::trialUser(GameSetting::Obj().OP, storedLanguageOrEnglish());
}

void Main::redirectToQRNLoginPage() {
    // "_self" asks for the current window, so in a browser the login page takes the client's
    // place.
    Browser::Obj().open(GameSetting::Obj().authenticateConfigData.QRNLoginURL, "_self");
}

// The names are requested apart from the socket, and neither waits for the other. If the server
// lists are refused, the || skips the connecting; either failure ends the attempt through
// CloseSocketHandler(), as a lost session does.
void Main::openSession(const AuthenticateResponseData& response) {
    requestGameNameDictionaryData();
    handOver.end();
    SocketRotation& servers = GameSetting::Obj().sockets;
    if (!servers.LoadSocketDomainsAndPorts(response.lobbyServerDomains, response.lobbyServerSocketPorts) ||
        !session->createSocketAndStartConnecting())
        CloseSocketHandler();
}

void Main::LoadLobbyScreen() {
    // Building the lobby takes a while, so it happens while the login screen's spinner is still on show.
    auto* lobby = Runtime::find<ILobby>();
    const bool isShownAlready = lobby && Director::instance().contains(lobby->screen());
    Clock::Obj().after(handOver, LOBBY_DELAY, [this] { handOverToLobby(); });
    // A reconnection shows nothing new, and a link that keeps breaking would have the version file fetched each time.
    if (!isShownAlready)
        host->OnMainAppLoaded();
}

void Main::handOverToLobby() {
    // A connection that broke during the wait is being replaced, and the next one's proof leads here again.
    if (!Socket() || !Socket()->Valid())
        return;

    Director& director = Director::instance();
    director.LOBBY_SCREEN_NAME = Language::Obj().text("lobby");
    if (auto* lobby = Runtime::find<ILobby>()) {
        // After a reconnection the lobby is on the stack already, and the tables above it stay as they are.
        if (!director.contains(lobby->screen()))
            director.replace(lobby->screen());
        lobby->StartAllTimers(true);
    }
    const auto& response = GameSetting::Obj().authenticateConfigData.authenticateResponseData;
    // Sent once the lobby is on the stack, because a screen gets messages only while it is there.
    requests::authenticationIn(response.value().internalToken, GameSetting::storedLanguage(), playerType());
    ShareScreenHandler::removeAlertForms();
    identity.startLookup(Deployment::Obj().geoLocationServices);
}

// The session is told before the choice of the next step, which reads Socket()->Valid() to go on
// to the lobby.
void Main::connectionProved() {
    session->connectionProved();
    CheckConditionsToLoadLobbyOrLoginScreen();
}

void Main::CloseSocketHandler() {
    if (session)
        session->CloseSocketHandler();
}

// Unless a login has been tried, only the socket is closed. After one, the session also ends as a
// lost one.
void Main::ForceToDisconnect() {
    session->CloseCurrentSocket();
    if (authenticator->hasTriedToLogIn())
        CloseSocketHandler();
}

// handOver ends first, so that no waiting step brings the lobby back. The login screen is put up
// directly, because CheckConditionsToLoadLobbyOrLoginScreen() would log in again if GameSetting
// still held a login.
void Main::Logout() {
    handOver.end();
    UserData::player().cleanUp();
    session->CloseCurrentSocket();
    ConnectionAlerts::Obj().closeAtEndOfSession();
    if (auto* lobby = Runtime::find<ILobby>())
        lobby->DestroyInstance();

    // A form that filled the stage may have gone with the lobby, and a login that never got there still has its
    // spinner.
    Director::instance().showMenuAndScreenLayers(true);
    loginScreen().OnLoginFailedHandler();
    loginScreen().resetLoginFieldsAfterLogout();
    Director::instance().replace(loginScreen().screen());
}

void Main::requestGameNameDictionaryData() {
    Debug::log("requestGameNameDictionaryData");
    callEndpoint(GameSetting::Obj().authenticateConfigData.getGameNameDictionaryURL(),
                 QJsonObject{{"language", storedLanguageOrEnglish()}}, lifetime, [](const EndpointReply& reply) {
                     // failed() goes by the missing content, so it also covers an answer that came
                     // but could not be read.
                     if (!reply.failed())
                         ReferenceData::Obj().gameNameDictionaryData.loadFrom(reply.content);
                     else if (Debug::DEBUG())
                         Debug::log("onGameNameDictionary Error " + reply.transportError);
                 });
}

QString Main::getFbProfilePicURL(const QString& socialId, int width, int height) {
    return AvatarClip::profilePictureAddress(socialId, {width, height});
}

void Main::refreshBalance(bool force) {
    if (auto* lobby = Runtime::find<ILobby>())
        lobby->refreshBalance(force);
}

// The title and the intrusive flag have no effect here: callers get the same pop-up whatever they
// pass.
void Main::ShowAlert(const QString& /*title*/, const QString& message, bool /*intrusive*/) {
    Helpers::PopUpAlert(message);
}

void Main::ShowAdvertising() {
    if (auto* account = Runtime::find<IAccountFeatures>())
        account->showPointsStore();
}

void Main::onFocusWindowChanged() {
    if (Screen* screen = Director::instance().GetFocusScreen()) {
        screen->focus();
        screen->setVisible(true);
    }
}

QString Main::FacebookAppID() const {
    return Deployment::Obj().facebookAppId;
}

void Main::Close() {
    Assets::Obj().dispose();
}

} // namespace vx

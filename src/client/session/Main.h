#pragma once

#include "client/config/IApp.h"
#include "client/session/Authenticator.h"
#include "client/session/MainAssetLoader.h"
#include "client/session/NetworkIdentity.h"
#include "client/session/SocketSession.h"

namespace vx {

/// The app object. It decides between the login screen and the lobby, and leads the session from a login to its end by
/// joining the `Authenticator`, the `SocketSession`, the `MainAssetLoader` and the `NetworkIdentity`.
///
/// It needs an `ILoginScreen` in the `Runtime`. Requests leave through the functions of `vx::requests`.
class Main final : public IApp {
public:
    static Main& Obj();
    Main();

    void initialize(IPreloader& preloader) override;
    IPreloader* preloader() const override { return host; }
    /// Shows the login screen, starts on the current login or shows the lobby, whichever is due.
    void CheckConditionsToLoadLobbyOrLoginScreen();
    /// Whether the atlases, sounds and layouts of the lobby and the tables are there.
    bool assetsAreLoaded() const { return assets.isDone(); }

    void UserLogin(const QString& userName, const QString& password, const QString& operatorCode);
    /// Logs in as a guest.
    void MobilePlayForFun();
    /// Sends the login that is being tried to the first authentication server or the next. False when none is left.
    bool StartHttpConnecting(bool firstTime = false) { return authenticator.value().StartHttpConnecting(firstTime); }
    void ClearLoginCache() { authenticator.value().ClearLoginCache(); }
    void RegisterAsFunPlayer();
    void redirectToQRNLoginPage();

    /// Null while there is no session.
    ISocket* Socket() const { return session ? session->socket() : nullptr; }
    /// The server has answered the `ping`: a reconnection is over, and the lobby follows.
    void connectionProved();
    /// The server has let the account in somewhere else.
    void loggedInElsewhere() { session->loggedInElsewhere(); }
    bool isLoggedInElsewhere() const { return session && session->isLoggedInElsewhere(); }
    /// Ends the session as a lost one, with its alert.
    void CloseSocketHandler();
    void ForceToDisconnect() override;
    /// Ends the session without an alert, and shows the login screen.
    void Logout();

    void CheckToSendGeoLocation(int playerId, bool isGuest) { identity.CheckToSendGeoLocation(playerId, isGuest); }
    const QString& ClientIP() const { return identity.ClientIP(); }
    const QString& CountryCode() const { return identity.CountryCode(); }

    /// Loads the names of tables and tournaments in the player's language. A failure leaves the old ones.
    void requestGameNameDictionaryData();
    /// The address of a player's picture at the social network.
    static QString getFbProfilePicURL(const QString& socialId, int width = 50, int height = 50);

    void refreshBalance(bool force) override;
    void ShowAlert(const QString& title, const QString& message, bool intrusive = true) override;
    void ShowAdvertising() override;
    void onFocusWindowChanged() override;
    QString FacebookAppID() const override;
    void Close() override;

private:
    void connectParts();
    void loadLanguage();
    void showLoginScreen();
    void openSession(const AuthenticateResponseData& response);
    void LoadLobbyScreen();
    void handOverToLobby();

    IPreloader* host = nullptr;
    std::optional<Authenticator> authenticator;
    std::shared_ptr<SocketSession> session;
    MainAssetLoader assets;
    NetworkIdentity identity;
    /// The wait between a proved socket and the lobby, which must not outlast the session.
    Lifetime handOver;
    Lifetime lifetime;
};

} // namespace vx

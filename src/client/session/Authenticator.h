#pragma once

#include "client/config/AuthenticateData.h"
#include "engine/base/Signal.h"

namespace vx {

class AuthenticateResponseData;
class ILoginScreen;
class IPreloader;
struct EndpointReply;

/// Takes a login to the authentication endpoint: it fails over between the servers, tells the player of a refusal,
/// retries where that may help and remembers who was accepted. What follows an acceptance is not its business.
class Authenticator {
public:
    static constexpr int MAX_AUTH_RETRY = 3;

    Authenticator(IPreloader& host, ILoginScreen& loginScreen) : host(host), loginScreen(loginScreen) {}

    /// A request is about to go out.
    Signal<> requesting;
    Signal<AuthenticateResponseData> accepted;
    /// The current login has been dropped. The player is told why right after this.
    Signal<> refused;
    /// No server answered, and the player has closed the alert that says so.
    Signal<> abandoned;

    /// Makes the login the current one and starts on it. An earlier attempt is given up.
    void authenticate(std::shared_ptr<AuthenticateData> login);
    /// Asks the first server or the next. False when none is left.
    bool StartHttpConnecting(bool firstTime);

    bool hasTriedToLogIn() const { return tried != nullptr; }
    /// Forgets the remembered login, the current one and the one being tried.
    void ClearLoginCache();

private:
    void handleReply(const EndpointReply& reply);
    void handleTransportFailure();
    void handleRefusal(int errorCode);
    void handleAcceptance(const AuthenticateResponseData& response);
    void retryOrAsk(const QString& refusalText);
    void RetryToLogin();
    bool isTrying(LoginKind kind) const { return tried && tried->kind() == kind; }
    void tellSocialPlatformOfFailure() const;

    IPreloader& host;
    ILoginScreen& loginScreen;
    std::shared_ptr<AuthenticateData> tried;
    int retries = 0;
    Lifetime request;
    Lifetime dialogs;
};

} // namespace vx

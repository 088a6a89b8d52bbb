/*
 * Sends a login to the authentication endpoint and carries the reply through to acceptance,
 * refusal or another try. `authenticate` keeps the login in `tried`, which the request, the
 * refusal text and the retry all read later. A transport failure moves on to another domain and
 * doesn't count as a retry, while a passing refusal is retried up to `MAX_AUTH_RETRY` times before
 * the player is asked.
 */
#include "client/session/Authenticator.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/config/Language.h"
#include "client/session/IAccountFeatures.h"
#include "client/session/ILoginScreen.h"
#include "client/session/OperatorEndpoint.h"
#include "client/session/RememberedLogin.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

constexpr int UNDER_MAINTENANCE = -1;
constexpr int NO_REASON_GIVEN = 0;
constexpr int TEMPORARILY_REFUSED = 103;

bool meansWrongLogin(int errorCode) {
    return errorCode == 104 || errorCode == 1001;
}

// A refusal without a reason is treated as a passing one, not as final.
bool isWorthRetrying(int errorCode) {
    return errorCode == TEMPORARILY_REFUSED || errorCode == NO_REASON_GIVEN;
}

QString headingOf(const AuthenticateData* login) {
    // Without a login the member's case applies, which adds no heading.
    switch (login ? login->kind() : LoginKind::Member) {
    case LoginKind::Facebook:
        return "FACEBOOK \n\n";
    case LoginKind::QRN:
        return "QRN Games \n\n";
    case LoginKind::Guest:
        return "MOBILE GUEST \n";
    case LoginKind::Member:
        break;
    }
    return {};
}

QString refusalTextOf(int errorCode, const AuthenticateData* login) {
    const Language& language = Language::Obj();
    const QString code = language.bracketed(numberText(errorCode));
    if (errorCode == UNDER_MAINTENANCE)
        return language.text("mainternancealert") + code;
    const char* const key = meansWrongLogin(errorCode)         ? "wronglogin"
                            : errorCode == TEMPORARILY_REFUSED ? "error103mobile"
                                                               : "authenticationfailed";
    return headingOf(login) + language.text(key) + code;
}

bool isByUserName(const AuthenticateData& login) {
    // The cast gives null for other kinds of login, which therefore never count as made by user
    // name.
    const auto* member = dynamic_cast<const CommonAuthenticateData*>(&login);
    return member && member->username;
}

} // namespace

void Authenticator::authenticate(std::shared_ptr<AuthenticateData> login) {
    // Has to come before `tried` changes: the reply handlers read `tried`, and would credit an old
    // reply to the new login.
    request.end();
    // Copied before the move below, which leaves `login` empty.
    GameSetting::Obj().authenticateData = login;
    tried = std::move(login);

    auto* const social = Runtime::find<ISocialLayer>();
    // The order of the tests matters, as the platform is asked only for a Facebook login. If it
    // takes over, no request is sent from here.
    const bool platformTakesOver = isTrying(LoginKind::Facebook) && social && social->requestAppRequests();
    if (!platformTakesOver)
        StartHttpConnecting(true);
}

bool Authenticator::StartHttpConnecting(bool firstTime) {
    GameSetting& setting = GameSetting::Obj();
    // On false nothing has been announced or sent, which tells `handleTransportFailure` that it is
    // time to give up.
    if (!setting.authenticateConfigData.SelectHttpDomain(firstTime))
        return false;
    requesting();

    const auto* const social = Runtime::find<ISocialLayer>();
    QJsonObject data = tried ? tried->getAutheticateJson() : QJsonObject();
    data["fromFriendInvite"] = social && social->cameByFriendInvite();
    data["_platform"] = "mobile";

    host.OnMainAppConnecting(setting.sockets.selectedSocketDomain, setting.sockets.selectedSocketPort);
    request.end();
    callEndpoint(setting.authenticateConfigData.FullAuthUrl(), data, request,
                 [this](const EndpointReply& reply) { handleReply(reply); });
    return true;
}

void Authenticator::ClearLoginCache() {
    RememberedLogin::clear();
    tried = nullptr;
    GameSetting::Obj().authenticateData = nullptr;
}

void Authenticator::handleReply(const EndpointReply& reply) {
    if (!reply.transportError.isEmpty()) {
        handleTransportFailure();
    } else {
        // A fresh object for each reply, so that no field of the last one survives. It lives in
        // the shared settings and stays there after a refusal too.
        auto& response = GameSetting::Obj().authenticateConfigData.authenticateResponseData.emplace();
        if (response.loadFrom(reply.body))
            handleAcceptance(response);
        else
            handleRefusal(response.errorCode);
    }
    // Reached after every reply, even when a handler above has already started the next request.
    loginScreen.enablePlayForFunButton();
}

void Authenticator::handleTransportFailure() {
    tellSocialPlatformOfFailure();
    // The new request's reply comes back through `handleReply`, so failures walk from domain to
    // domain, and the player hears of them only when none can be selected.
    if (StartHttpConnecting(false))
        return;

    loginScreen.OnLoginFailedHandler();
    const QString text = Language::Obj().text("authenticationfailed");
    Helpers::PopUpAlert(text, {.onClose = {dialogs, [this] { abandoned(); }}});
    host.OnError(text);
}

void Authenticator::handleRefusal(int errorCode) {
    // Made first because the heading depends on `tried`, which `ClearLoginCache` sets to null.
    const QString text = refusalTextOf(errorCode, tried.get());
    tellSocialPlatformOfFailure();
    if (meansWrongLogin(errorCode))
        ClearLoginCache();
    // Only the shared copy goes. Unless the login was wrong, `tried` stays, so that `RetryToLogin`
    // can send it again.
    GameSetting::Obj().authenticateData = nullptr;
    refused();
    loginScreen.OnLoginFailedHandler();

    if (isWorthRetrying(errorCode)) {
        retryOrAsk(text);
    } else {
        Helpers::PopUpAlert(text);
        host.OnError(text);
    }
}

void Authenticator::retryOrAsk(const QString& refusalText) {
    if (retries < MAX_AUTH_RETRY) {
        RetryToLogin();
        host.OnError("Authentication failed. Retry " + numberText(++retries) + " ...");
        return;
    }
    // A player who agrees to go on gets a full new round of automatic retries.
    retries = 0;
    Helpers::PopUpConfirmation(
        refusalText + "\n\n" + Language::Obj().text("clickoktologinagain"),
        {.onOk = {dialogs, [this] { RetryToLogin(); }}, .onCancel = {dialogs, [this] { ClearLoginCache(); }}});
    host.OnError(refusalText);
}

// The same login is sent again only if it was not made by user name while a user name is
// remembered. In all other cases the login screen handles the retry.
void Authenticator::RetryToLogin() {
    // The fields offer the remembered member, whom a guest or a handed-over player never chose to be.
    if (tried && !isByUserName(*tried) && !RememberedLogin::userName().isEmpty()) {
        loginScreen.addRealLoginLoadingAnimation();
        authenticate(tried);
    } else {
        loginScreen.retryLogin();
    }
}

void Authenticator::handleAcceptance(const AuthenticateResponseData& response) {
    retries = 0;
    if (auto* social = Runtime::find<ISocialLayer>()) {
        social->loadGifts(response.content);
        social->setServerAuthenticated(true);
    }
    // An acceptance without a login also forgets the remembered one.
    if (tried)
        RememberedLogin::store(*tried);
    else
        RememberedLogin::clear();
    accepted(response);
}

void Authenticator::tellSocialPlatformOfFailure() const {
    if (auto* social = Runtime::find<ISocialLayer>(); social && isTrying(LoginKind::Facebook))
        social->setServerAuthenticated(false);
}

} // namespace vx

#pragma once

#include "client/config/AuthenticateConfigData.h"
#include "client/config/AuthenticateData.h"
#include "client/config/IPreloader.h"
#include "client/config/PageAddresses.h"
#include "client/config/SocketRotation.h"
#include "engine/base/Lifetime.h"

#include <map>

namespace vx {

/// The keys of the LocalStore.
namespace StoreKey {
inline constexpr const char* LANG = "lang";
inline constexpr const char* REMEMBER_LOGIN = "rememberLogin";
inline constexpr const char* CURRENT_AUTH_JSON = "currentAuthJson";
inline constexpr const char* MUSIC_ON = "musicOn";
inline constexpr const char* LAST_TIME_INVITED_FRIENDS = "lastTimeInvitedFriends";
} // namespace StoreKey

/// The settings of this run: which operator's edition it is, how it was launched and where its servers and pages are.
/// What the server says of itself, such as VIP levels and table names, is kept by the model.
class GameSetting {
public:
    static inline const QString BUILD_NUMBER = QStringLiteral("598");
    static inline const QString CURRENCY_RMB = QStringLiteral("RMB");
    /// The blank never breaks, so that an amount does not go to the next line without its sign.
    static inline const QString RMB_SYMBOL = QStringLiteral("¥\u00A0");

    static GameSetting& Obj();

    GameSetting() = default;
    GameSetting(const GameSetting&) = delete;
    GameSetting& operator=(const GameSetting&) = delete;

    /// Why start-up cannot go on, in one line that names the file and what is wrong with it.
    using OnStartUpFailure = std::function<void(const QString& problem)>;

    // The steps of start-up, in their order. A step that cannot use its file calls `onFailure` in place of
    // `onComplete`. The operator's file may be missing, but not broken.

    void LoadOperatorConfig(Lifetime& lifetime, std::function<void()> onComplete, OnStartUpFailure onFailure);
    /// Also loads the Deployment, and settles all that follows from the page query and the start parameters.
    void LoadAuthConfigAndSettings(Lifetime& lifetime, std::function<void()> onComplete, OnStartUpFailure onFailure);
    void CheckHttpDomainOverriden();
    void LoadOperatorSettings(Lifetime& lifetime, std::function<void()> onComplete, OnStartUpFailure onFailure);

    /// The `v` of packaged addresses: the build number or, so that a debug run never meets a cache, the start time.
    QString VersionStr();

    /// The stored language as one of the eight codes. When none is stored, or what is stored is none of them, the
    /// other one (at start-up the system's), and else English.
    static QString storedLanguage(const QString& otherwise = {});

    QString GameCurrency() const;
    /// What stands before an amount, with its space.
    QString GameCurrencySymbol() const;
    /// False in the editions that do not play for real money.
    bool CheckRunningWithNormalMode() const;

    /// The address of the hosting page, or else the client's own.
    QString windowLocation() const;
    void setMainAppURL(const QString& url) { mainAppURL = url; }

    /// The value of `{domain}` in the addresses of the operator's pages.
    QString siteDomain() const;
    /// The same for an address that carries the member token: the page query decides only among the listed domains.
    QString trustedSiteDomain() const;

    QString CurrentVersionURL() const { return updateAddress("android_current_version.json"); }
    QString InstallURL() const { return updateAddress("android_install_en.html"); }

    /// The answer to "not enough money": opens the fund-transfer page where the edition has one.
    void onCheckBalanceCallback() const;

    IPreloader* preloader = nullptr;
    LaunchOptions launch;

    /// The operator code.
    QString OP = "1";
    bool FOR_TESTER = false;
    bool FOR_EXHIBITION = false;
    bool NIUNIU_enableTournament = true;
    bool hideLoginButton = false;
    QString requestRoomId;

    std::optional<OperatorConfigData> operatorConfigData;
    AuthenticateConfigData authenticateConfigData;
    /// The current login; null sends the player to the login screen.
    std::shared_ptr<AuthenticateData> authenticateData;

    PageAddresses pages{*this};
    SocketRotation sockets;

    /// The server reported an expired avatar, so the next change is a forced one.
    bool avatarExpired = false;
    /// The nickname last seen at any table, by player id.
    std::map<int, QString> playerNameByIdDict;

private:
    void applyLaunchOptions();
    QString chooseOperatorCode() const;
    void takeHandedOverLogin();
    bool hasValidOperatorCode() const;
    QString updateAddress(const QString& fileName) const;

    QString mainAppURL;
    QString startTime;
};

} // namespace vx

#include "client/config/GameSetting.h"

#include "client/config/Deployment.h"
#include "client/config/Language.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/base/HostPage.h"
#include "engine/base/Runtime.h"
#include "engine/platform/LocalStore.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace vx {
namespace {

const QString TESTER_EDITION = QStringLiteral("ze2016");
const QString CHIPS_EDITION = QStringLiteral("VQD");

/// The "host" of "app:/vantorix" would turn "m.{domain}" into a stranger's site.
QString ownDomain(const LaunchOptions& launch) {
    return launch.isOnTheWeb() ? launch.pageDomain() : Deployment::Obj().siteAddress;
}

} // namespace

GameSetting& GameSetting::Obj() {
    return Runtime::get<GameSetting>();
}

QString GameSetting::VersionStr() {
    if (!Debug::DEBUG())
        return BUILD_NUMBER;
    if (startTime.isEmpty())
        startTime = QString::number(Clock::Obj().epochMs() - Clock::Obj().elapsed().count());
    return startTime;
}

QString GameSetting::storedLanguage(const QString& otherwise) {
    const Json stored = LocalStore::Obj().get(StoreKey::LANG);
    if (const auto language = stored.isText() ? Language::identifyLanguage(stored.text()) : std::nullopt)
        return *language;
    return Language::identifyLanguage(otherwise).value_or(Language::getLangStrByLangId(LangId::en));
}

QString GameSetting::GameCurrency() const {
    if (OP == TESTER_EDITION)
        return {};
    return OP == CHIPS_EDITION ? Language::Obj().text("chips") : CURRENCY_RMB;
}

QString GameSetting::GameCurrencySymbol() const {
    return OP == TESTER_EDITION || OP == CHIPS_EDITION ? QString() : RMB_SYMBOL;
}

bool GameSetting::CheckRunningWithNormalMode() const {
    return OP != authenticateConfigData.Glintrock && OP != authenticateConfigData.VQD;
}

QString GameSetting::windowLocation() const {
    auto* page = Runtime::find<HostPage>();
    return page ? page->call("window.location.href.toString", {}).value_or(mainAppURL) : mainAppURL;
}

QString GameSetting::siteDomain() const {
    return launch.requestedDomain().value_or(ownDomain(launch));
}

QString GameSetting::trustedSiteDomain() const {
    const QString domain = siteDomain();
    return Deployment::Obj().trustedSiteDomains.contains(domain, Qt::CaseInsensitive) ? domain : ownDomain(launch);
}

void GameSetting::onCheckBalanceCallback() const {
    if (preloader && !pages.GetFundTransferUrl().isEmpty())
        preloader->OpenFundTransferWindow("", 0, 0);
}

bool GameSetting::hasValidOperatorCode() const {
    static const QRegularExpression plainCode(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    return plainCode.match(OP).hasMatch();
}

QString GameSetting::updateAddress(const QString& fileName) const {
    if (!hasValidOperatorCode())
        return {};
    return authenticateConfigData.selectedServer() + "/mobileNiuniu/" + OP + u'/' + fileName +
           "?v=" + numberText(QRandomGenerator::global()->generateDouble());
}

} // namespace vx

// The part of GameSetting that runs once, at start-up: reading the files and settling what the launch asks for.

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/Secrets.h"
#include "engine/net/DataLoader.h"
#include "engine/platform/LocalStore.h"

namespace vx {
namespace {

/// An older name of the Corbelay operator, still found in its links.
const QString GLOWMARSH = QStringLiteral("glowmarsh");

using Reader = std::function<void(const DataLoaderResponse&)>;

/// Returns why the file could not be used, or the empty text.
QString tryToRead(const DataLoaderResponse& response, const Reader& read) {
    try {
        if (!response.failed())
            read(response);
        return response.error;
    } catch (const Error& error) {
        return error.what();
    }
}

/// Loads a file without which the client cannot start.
void loadRequired(const QString& file, ResponseType type, Lifetime& lifetime, Reader read,
                  std::function<void()> onComplete) {
    DataLoader::load({file, type, UniqueUrl::Yes}, lifetime,
                     [file, read = std::move(read), onComplete = std::move(onComplete)](const auto& response) {
                         if (const QString reason = tryToRead(response, read); !reason.isEmpty())
                             Debug::report("Cannot start with " + file + ": " + reason);
                         else
                             onComplete();
                     });
}

bool loadDeployment() {
    try {
        Deployment::Obj().loadFromPackage();
        return true;
    } catch (const Error& error) {
        Debug::report(QString("Cannot start with ") + error.what());
        return false;
    }
}

} // namespace

void GameSetting::LoadOperatorConfig(Lifetime& lifetime, std::function<void()> onComplete) {
    const Reader read = [this](const DataLoaderResponse& response) {
        OperatorConfigData config;
        config.loadFrom(response.json);
        operatorConfigData = config;
    };
    DataLoader::load({"operatorConfig.json", ResponseType::Json, UniqueUrl::Yes}, lifetime,
                     [read, next = Callback<>(lifetime, std::move(onComplete))](const auto& response) {
                         if (const QString reason = tryToRead(response, read); !reason.isEmpty())
                             Debug::handleError("Going on without operatorConfig.json: " + reason);
                         next.callOnce();
                     });
}

void GameSetting::LoadAuthConfigAndSettings(Lifetime& lifetime, std::function<void()> onComplete) {
    if (!loadDeployment())
        return;
    const Reader read = [this](const DataLoaderResponse& response) {
        authenticateConfigData.loadFrom(response.json);
        applyLaunchOptions();
    };
    loadRequired("authenticateConfig.json", ResponseType::Json, lifetime, read, std::move(onComplete));
}

void GameSetting::CheckHttpDomainOverriden() {
    if (!operatorConfigData || operatorConfigData->overrideHttpDomainFromTo.size() != 2)
        return;
    const QStringList& fromTo = operatorConfigData->overrideHttpDomainFromTo;
    QStringList& domains = authenticateConfigData.domains;
    if (const qsizetype position = domains.indexOf(fromTo.first()); position >= 0)
        domains[position] = fromTo.last();
}

void GameSetting::LoadOperatorSettings(Lifetime& lifetime, std::function<void()> onComplete) {
    if (!hasValidOperatorCode()) {
        Debug::report("Cannot start: there is no settings file for an operator code that is not made of letters, "
                      "digits, \"_\" and \"-\"");
        return;
    }
    const Reader read = [this](const DataLoaderResponse& response) { pages.loadFrom(response.xml); };
    loadRequired("setting_" + OP + ".xml", ResponseType::Xml, lifetime, read, std::move(onComplete));
}

void GameSetting::applyLaunchOptions() {
    const LoaderInfo info = preloader ? preloader->getLoaderInfo() : LoaderInfo();
    mainAppURL = info.url;
    launch = LaunchOptions(windowLocation(), info.parameters);

    if (launch.isVerbose())
        Debug::turnOn();
    Debug::log("Build version : " + BUILD_NUMBER);
    Debug::log("START getAuthenticateData");

    FOR_TESTER = FOR_TESTER || launch.isForTester();
    hideLoginButton = launch.hidesLoginButton();
    requestRoomId = launch.query()["room"].text();

    // A language that the page names but the client lacks counts as none, and leaves the player's own choice alone.
    const auto requestedLanguage = Language::identifyLanguage(launch.language().value_or(QString()));
    LocalStore::Obj().set(StoreKey::LANG, requestedLanguage.value_or(storedLanguage(info.language)));

    OP = chooseOperatorCode();
    if (OP == GLOWMARSH)
        OP = authenticateConfigData.Corbelay;
    takeHandedOverLogin();
    Debug::log("OP: " + OP);
}

QString GameSetting::chooseOperatorCode() const {
    if (FOR_TESTER)
        return authenticateConfigData.DummyoperatorCode;
    if (const auto requested = launch.operatorCode())
        return *requested;
    if (operatorConfigData && !operatorConfigData->Operator.isEmpty())
        return operatorConfigData->Operator;
    return authenticateConfigData.Z41operatorCode;
}

void GameSetting::takeHandedOverLogin() {
    const Json& parameters = launch.parameters();
    if (parameters["facebookUserID"].exists()) {
        const auto login = std::make_shared<FbAuthenticateData>();
        login->loadFrom(parameters);
        authenticateData = login;
        OP = authenticateConfigData.FBoperatorCode;
        Debug::log("FACEBOOK PLAYER");
    } else if (parameters["flag"].truthy()) {
        const auto login = std::make_shared<QRNAuthenticateData>();
        login->loadFrom(parameters);
        Secrets::remember(login->flag);
        authenticateData = login;
        OP = authenticateConfigData.QRNoperatorCode;
        Debug::log("QRN PLAYER");
    } else if (!launch.accessToken().isEmpty()) {
        authenticateData = std::make_shared<CommonAuthenticateData>();
        authenticateData->accessToken = launch.accessToken();
        Debug::log(OP + " PLAYER");
    } else {
        Debug::log("TRIAL PLAYER");
        return;
    }
    Secrets::remember(authenticateData->accessToken);
    authenticateData->operatorCode = OP;
    authenticateData->language = storedLanguage();
}

} // namespace vx

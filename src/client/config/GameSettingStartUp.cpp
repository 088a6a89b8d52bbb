// The part of GameSetting that runs once, at start-up: reading the files and settling what the launch asks for.

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/JsonPlace.h"
#include "engine/base/Secrets.h"
#include "engine/base/Text.h"
#include "engine/net/DataLoader.h"
#include "engine/net/Package.h"
#include "engine/platform/LocalStore.h"

namespace vx {
namespace {

/// An older name of the Corbelay operator, still found in its links.
const QString GLOWMARSH = QStringLiteral("glowmarsh");

using Reader = std::function<void(const DataLoaderResponse&)>;

/// A line that names the file once: the package's own errors already begin with its path.
QString problemWith(const QString& file, const QString& reason) {
    return textBefore(reason, ": ").endsWith(file) ? reason : file + ": " + reason;
}

/// Returns what is wrong with the file, or the empty text.
QString tryToRead(const QString& file, const DataLoaderResponse& response, const Reader& read) {
    try {
        if (response.failed())
            return problemWith(file, response.cause);
        read(response);
        return {};
    } catch (const Error& error) {
        return problemWith(file, error.what());
    }
}

/// Loads a configuration file; a missing one is only an error when the client cannot start without it.
void loadConfiguration(const QString& file, ResponseType type, Lifetime& lifetime, Reader read,
                       std::function<void()> onComplete, GameSetting::OnStartUpFailure onFailure,
                       bool isRequired = true) {
    DataLoader::load({file, type, UniqueUrl::Yes}, lifetime,
                     [file, isRequired, read = std::move(read), next = Callback<>(lifetime, std::move(onComplete)),
                      fail = Callback<const QString&>(lifetime, std::move(onFailure))](const auto& response) {
                         const QString problem = tryToRead(file, response, read);
                         if (problem.isEmpty())
                             return next.callOnce();
                         if (isRequired || !Package::Obj().locate(file).isEmpty())
                             return fail.callOnce(problem);
                         Debug::handleError("Going on without " + problem);
                         next.callOnce();
                     });
}

Json objectIn(const Json& content) {
    if (!content.isObject())
        throw Error("it holds no JSON object");
    return content;
}

std::optional<QString> problemWithDeployment() {
    try {
        Deployment::Obj().loadFromPackage();
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

/// Only such a code names a settings file of the package's own folder.
QString problemWithOperatorCode(const QString& code) {
    constexpr qsizetype SHOWN_LENGTH = 40;
    return "setting_" + code.left(SHOWN_LENGTH) + ".xml: the operator code \"" + code.left(SHOWN_LENGTH) +
           "\" is not made of letters, digits, \"_\" and \"-\" alone";
}

} // namespace

void GameSetting::LoadOperatorConfig(Lifetime& lifetime, std::function<void()> onComplete, OnStartUpFailure onFailure) {
    const Reader read = [this](const DataLoaderResponse& response) {
        OperatorConfigData config;
        config.loadFrom(objectIn(response.json));
        operatorConfigData = config;
    };
    loadConfiguration("operatorConfig.json", ResponseType::Json, lifetime, read, std::move(onComplete),
                      std::move(onFailure), false);
}

void GameSetting::LoadAuthConfigAndSettings(Lifetime& lifetime, std::function<void()> onComplete,
                                            OnStartUpFailure onFailure) {
    if (const auto problem = problemWithDeployment())
        return onFailure(*problem);
    // Read as text, so that a value that the record refuses can be found in it.
    const Reader read = [this](const DataLoaderResponse& response) {
        const QByteArray utf8 = response.text.toUtf8();
        try {
            authenticateConfigData.loadFrom(Json::read(utf8));
        } catch (const UnacceptableJson& error) {
            throw Error(error.placedIn(utf8));
        }
        applyLaunchOptions();
    };
    loadConfiguration("authenticateConfig.json", ResponseType::Text, lifetime, read, std::move(onComplete),
                      std::move(onFailure));
}

void GameSetting::CheckHttpDomainOverriden() {
    if (!operatorConfigData || operatorConfigData->overrideHttpDomainFromTo.size() != 2)
        return;
    const QStringList& fromTo = operatorConfigData->overrideHttpDomainFromTo;
    QStringList& domains = authenticateConfigData.domains;
    if (const qsizetype position = domains.indexOf(fromTo.first()); position >= 0)
        domains[position] = fromTo.last();
}

void GameSetting::LoadOperatorSettings(Lifetime& lifetime, std::function<void()> onComplete,
                                       OnStartUpFailure onFailure) {
    if (!hasValidOperatorCode())
        return onFailure(problemWithOperatorCode(OP));
    const Reader read = [this](const DataLoaderResponse& response) { pages.loadFrom(response.xml); };
    loadConfiguration("setting_" + OP + ".xml", ResponseType::Xml, lifetime, read, std::move(onComplete),
                      std::move(onFailure));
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

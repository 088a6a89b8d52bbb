/*
 * Loads the operator's version file and compares its number with this build's. A higher one raises
 * an alert whose button opens the install page in the browser. The lifetime member bounds both the
 * request and the button's callback.
 */
#include "app/UpdateCheck.h"

#include "app/PreloaderAlertForm.h"
#include "client/config/AppVersion.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/Text.h"
#include "engine/net/DataLoader.h"
#include "engine/platform/Browser.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

QString textWithVersion(const QString& key, const QString& version) {
    // The OP setting is joined on with an underscore: version 12 with an OP of "abc" reads
    // "12_abc".
    return fillPlaceholder(Language::getPreloaderText(key), "version", version + '_' + GameSetting::Obj().OP);
}

} // namespace

QString UpdateCheck::statusText() {
    return textWithVersion("checkingforupdates", numberText(AppVersion::APK_VERSION));
}

void UpdateCheck::checkForUpdate() {
    const LoaderOptions versionFile(GameSetting::Obj().CurrentVersionURL(), ResponseType::Json);
    DataLoader::load(versionFile, lifetime, [this](const DataLoaderResponse& response) {
        // A version that is no number, such as "2.0.1", cannot be this build's either.
        const Json version = response.json["version"];
        // For build 40, a version of 39 or 40 passes and 41 demands the update. A missing version
        // passes too.
        const bool isUpToDate = !version.truthy() || version.number() <= AppVersion::APK_VERSION;
        if (!isUpToDate)
            demandUpdate(version.text());
    });
}

void UpdateCheck::demandUpdate(const QString& version) {
    const auto alert = PreloaderAlertForm::getUpdateAlertForm(
        textWithVersion("updateisrequired", version), RenderEngine::Obj().root(),
        {lifetime, [] { Browser::Obj().open(GameSetting::Obj().InstallURL()); }});
    alert->okButton->setText(Language::getPreloaderText("download"));
}

} // namespace vx

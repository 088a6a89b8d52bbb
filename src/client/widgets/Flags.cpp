/*
 * Chooses a flag code from a player's currency and shows it on a button. Only dollars need the
 * country as well, since the other currencies in the table each name one flag. `showFlagOf` turns
 * the code into a language id, which serves as the frame number.
 */
#include "client/widgets/Flags.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

namespace {

QString flagOfDollarCountry(const QString& countryCode) {
    static const QStringList countries{"cn", "id", "kh", "kr", "jp", "my", "th", "vn"};
    const QString country = countryCode.toLower();
    if (country == "au")
        return "aud";
    // An unlisted or empty country gets "cn", so a dollar player is never without a flag.
    return countries.contains(country) ? country : "cn";
}

} // namespace

QString FlagManagement::GetFlag(const QString& currency, const QString& countryCode) {
    static const QHash<QString, QString> flags{{"RMB", "cn"}, {"IDR", "id"}, {"ID2", "id"}, {"JPY", "jp"},
                                               {"KRW", "kr"}, {"MYR", "my"}, {"THB", "th"}, {"VND", "vn"},
                                               {"VN2", "vn"}, {"AUD", "aud"}};
    // The currency must match in letter case: "usd" finds no entry and gives `NO_FLAG`.
    return currency == "USD" ? flagOfDollarCountry(countryCode) : flags.value(currency, NO_FLAG);
}

UICountryButton::UICountryButton(const UISettings& /*ignored*/)
    : UISpriteClip(viewSettings("lobby_common/TButtonCountry")) {}

void UICountryButton::setLangId(int id) {
    langId_ = id;
    if (hasFrameIndex(id))
        jumpToFrame(id);
}

void UICountryButton::showFlagOf(const QString& currency, const QString& countryCode) {
    const QString flag = FlagManagement::GetFlag(currency, countryCode);
    setVisible(flag != FlagManagement::NO_FLAG);
    // A button that was just hidden keeps its former language id.
    if (visible())
        setLangId(int(Language::getLangIdByLangStr(flag)));
}

} // namespace vx

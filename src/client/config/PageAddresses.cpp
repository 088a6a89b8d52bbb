#include "client/config/PageAddresses.h"

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/Guard.h"
#include "engine/base/Text.h"

namespace vx {
namespace {

QString onTestHost(const QString& address) {
    QStringList pieces = address.split(u'/');
    pieces.first() = "{protocol}" + Deployment::Obj().testMemberHost;
    return pieces.join(u'/');
}

} // namespace

void PageAddresses::loadFrom(const XmlElement& root) {
    const XmlElement* element = root.child("urls");
    if (!element)
        throw Error("the element urls is missing");
    urls = *element;
}

QString PageAddresses::GetMemberSiteUrl(bool corrected) const {
    const QString address = urls.attribute("memberSite");
    return corrected ? onSite(address, protocol()) : address;
}

QString PageAddresses::GetFaqUrl(bool corrected) const {
    return infoPage("faq", protocol(), Language::MembersiteLangStr(), corrected);
}

QString PageAddresses::GetRuleUrl(bool corrected) const {
    return infoPage("mobileRule", protocol(), Language::MembersiteLangStr(), corrected);
}

QString PageAddresses::GetVipPageUrl(bool corrected) const {
    return infoPage("vipPage", protocolForSelectedServer(), Language::MembersiteLangStr(), corrected);
}

QString PageAddresses::GetMobileVipPageUrl(bool corrected) const {
    return infoPage("mobileVipPage", protocol(), Language::MembersiteLangStr(), corrected);
}

QString PageAddresses::GetContactUsUrl(bool corrected) const {
    return infoPage("mobileContactUs", protocol(), Language::MobileLangStr(), corrected);
}

QString PageAddresses::GetSignUpUrl(bool corrected) const {
    return accountPage("mobileSignUp", corrected);
}

QString PageAddresses::GetForgotLoginUrl(bool corrected) const {
    return accountPage("mobileForgotLogin", corrected);
}

QString PageAddresses::GetLoginURL(bool corrected) const {
    if (!corrected)
        return LoginURL();
    return fillPlaceholder(onSite(LoginURL(), protocolForSelectedServer()), "current_url",
                           percentEncode(setting.windowLocation()));
}

QString PageAddresses::GetLivechatUrl(const QString& membershipId) const {
    // The chat's address names the game's own address too, so it has the protocol twice.
    const QString address = infoPage("mobileLivechat", protocol(), Language::MobileLangStr(), true);
    return fillPlaceholders(
        address, {{"protocol", protocol()}, {"CF2", membershipId.isEmpty() ? "guest" : percentEncode(membershipId)}});
}

QString PageAddresses::GetBannerUrl(bool corrected) const {
    const QString address = urls.attribute("bannerUrl");
    return corrected ? fillPlaceholder(address, "language", GameSetting::storedLanguage()) : address;
}

QString PageAddresses::protocolForSelectedServer() const {
    return setting.authenticateConfigData.isUAT() ? "http://" : protocol();
}

QString PageAddresses::onSite(const QString& address, const QString& siteProtocol) const {
    return fillPlaceholders(address, {{"domain", setting.siteDomain()}, {"protocol", siteProtocol}});
}

QString PageAddresses::infoPage(const QString& name, const QString& siteProtocol, const QString& language,
                                bool corrected) const {
    const QString address = urls.attribute(name);
    return corrected ? fillPlaceholder(onSite(address, siteProtocol), "language", language) : address;
}

QString PageAddresses::accountPage(const QString& name, bool corrected) const {
    const QString address = fillPlaceholder(urls.attribute(name), "language", Language::MobileLangStr());
    return corrected ? onSite(address, protocol()) : address;
}

QString PageAddresses::tokenPage(const QString& name, bool corrected) const {
    QString address = urls.attribute(name);
    if (address.isEmpty())
        return {};

    const QString domain = address.contains("{EncryptedToken}") ? setting.trustedSiteDomain() : setting.siteDomain();
    const auto& reply = setting.authenticateConfigData.authenticateResponseData;
    address = fillPlaceholders(address, {{"language", Language::MobileLangStr()},
                                         {"EncryptedToken", reply ? reply->encryptedMemberToken() : QString()}});
    if (setting.authenticateConfigData.isUAT())
        address = onTestHost(address);
    return corrected ? fillPlaceholders(address, {{"domain", domain}, {"protocol", protocolForSelectedServer()}})
                     : address;
}

} // namespace vx

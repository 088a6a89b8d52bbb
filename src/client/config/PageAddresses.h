#pragma once

#include "engine/net/XmlElement.h"

namespace vx {

class GameSetting;

/// The addresses of the operator's web pages, filled in from the templates of the edition's settings file at the moment
/// of asking. An empty address means that the edition does not offer the page.
///
/// Without `corrected`, the protocol and the domain stay as placeholders.
class PageAddresses {
public:
    explicit PageAddresses(const GameSetting& setting) : setting(setting) {}

    /// Takes the templates from the root of a settings file. Throws when it has no `urls` element.
    void loadFrom(const XmlElement& root);

    QString GetMemberSiteUrl(bool corrected = true) const;
    QString GetFaqUrl(bool corrected = true) const;
    QString GetRuleUrl(bool corrected = true) const;
    QString GetVipPageUrl(bool corrected = true) const;
    QString GetMobileVipPageUrl(bool corrected = true) const;
    QString GetContactUsUrl(bool corrected = true) const;
    QString GetSignUpUrl(bool corrected = true) const;
    QString GetForgotLoginUrl(bool corrected = true) const;
    QString GetLoginURL(bool corrected = true) const;
    QString GetLivechatUrl(const QString& membershipId) const;
    QString GetBannerUrl(bool corrected = true) const;
    QString GetGameScreenBackgroundUrl() const { return urls.attribute("gameScreenBackgroundUrl"); }
    QString LoginURL() const { return urls.attribute("loginURL"); }

    // These carry the member token, with which the operator's site logs the player in.
    QString GetCashierUrl(bool corrected = true) const { return tokenPage("mobileCashier", corrected); }
    QString GetWithdrawalUrl(bool corrected = true) const { return tokenPage("withdrawal", corrected); }
    QString GetDepositUrl(bool corrected = true) const { return tokenPage("mobileDeposit", corrected); }
    QString GetCashierHistoryUrl(bool corrected = true) const { return tokenPage("cashierHistory", corrected); }
    QString GetFundTransferUrl(bool corrected = true) const { return tokenPage("mobileFundTransfer", corrected); }

private:
    QString protocol() const { return urls.attribute("httpProtocol"); }
    QString protocolForSelectedServer() const;
    QString onSite(const QString& address, const QString& siteProtocol) const;
    QString infoPage(const QString& name, const QString& siteProtocol, const QString& language, bool corrected) const;
    QString accountPage(const QString& name, bool corrected) const;
    QString tokenPage(const QString& name, bool corrected) const;

    const GameSetting& setting;
    XmlElement urls;
};

} // namespace vx

/*
 * Checks how the addresses of the operator's pages are made from the templates in its settings
 * file. Start-up takes the site domain and the operator from the page address; PageAddresses then
 * fills in protocol, domain, language and member token each time an address is asked for. A login
 * has to be accepted after startUp, because startUp drops the settings and the login with them.
 */
#include "ConfigTest.h"
#include "client/config/Language.h"

namespace vx {
namespace {

using namespace testing;

// The endpoint sends its data as JSON inside a string, so this stays text and reply() wraps it.
const QString ACCEPTED = R"({"accessToken":"0f8fad5b-d9cb-469f-a165-70867728950e"})";
// The same token enciphered by the openssl program.
const QString MEMBER_TOKEN = "BRsv%2BnEzGeF9dJ%2BQuWhF6pVakKBaMPrHJ1wBOpM4omAGwbFNi2tbrw%3D%3D";

class Pages : public ConfigTest {
protected:
    // Replaces the settings of operator 35, which the shipped configuration selects, so the tests
    // that name no operator use these templates.
    Pages() {
        overlay.write("setting_35.xml", R"(<Sets><urls httpProtocol="https://"
            faq="{protocol}{domain}/faq/{language}/{language}" vipPage="{protocol}info.{domain}/vip"
            mobileSignUp="{protocol}{domain}/{language}" mobileContactUs="{protocol}help.{domain}/{language}"
            mobileDeposit="{protocol}m.{domain}/pay?t={EncryptedToken}"/></Sets>)");
        Language::setLangId(LangId::zh);
    }

    static const PageAddresses& pages() { return setting().pages; }
};

// A usable domain parameter comes first, then the last two labels of the page's host with its
// port, then the deployment's domain. A parameter with a path, an "@" or a line break is passed
// over. An address inside the query, as in from=, doesn't count as the page's host.
TEST_F(Pages, TheSiteDomainComesFromTheQueryOrThePagesHostOrTheDeployment) {
    const std::pair<QString, QString> cases[] = {
        {"https://play.eu.site.example:8080/game", "site.example:8080"},
        {"http://localhost?a=b/c", "localhost"},
        {"http://10.1.2.3/", "2.3"},
        {"app:/vantorix?from=http://evil.example/", "vantorix.example"},
        {"", "vantorix.example"},
        {"app:/vantorix?domain=other.example", "other.example"},
        {"https://site.example/?domain=other.example:81", "other.example:81"},
        {"https://site.example/?domain=evil.example/x", "site.example"},
        {"https://site.example/?domain=a@evil.example", "site.example"},
        {"https://site.example/?domain=evil.example%0A", "site.example"},
    };
    for (const auto& [address, domain] : cases) {
        startUp(address);
        EXPECT_EQ(setting().siteDomain(), domain);
    }
}

TEST_F(Pages, EachPlaceholderIsFilledOnceAndFollowsTheLanguage) {
    startUp("https://site.example/");
    // The template holds {language} twice and just the first is replaced. The FAQ page also has
    // its own code for Chinese, cs, where the sign-up page uses zh-cn.
    EXPECT_EQ(pages().GetFaqUrl(), "https://site.example/faq/cs/{language}");
    // Passing false returns this template untouched, whereas the sign-up address still gets its
    // language.
    EXPECT_EQ(pages().GetFaqUrl(false), "{protocol}{domain}/faq/{language}/{language}");
    EXPECT_EQ(pages().GetSignUpUrl(false), "{protocol}{domain}/zh-cn");

    Language::setLangId(LangId::ko);
    EXPECT_EQ(pages().GetSignUpUrl(), "https://site.example/ko-kr");
}

TEST_F(Pages, TheMemberTokenGoesOnlyToThePagesOwnSiteOrAListedOne) {
    startUp("https://site.example/?domain=evil.example");
    EXPECT_EQ(pages().GetDepositUrl(), "https://m.site.example/pay?t=");
    acceptLogin(ACCEPTED);
    EXPECT_EQ(pages().GetDepositUrl(), "https://m.site.example/pay?t=" + MEMBER_TOKEN);
    // An address without a token does follow the domain parameter.
    EXPECT_EQ(pages().GetSignUpUrl(), "https://evil.example/zh-cn");

    // The first address names a domain that is accepted; the second has no host of its own and
    // names one that isn't, so the deployment's domain is used.
    for (const char* address : {"https://site.example/?domain=vantorix.example", "app:/vantorix?domain=evil.example"}) {
        startUp(address);
        EXPECT_EQ(pages().GetDepositUrl(), "https://m.vantorix.example/pay?t=");
    }
}

TEST_F(Pages, ATestServerSendsTheMoneyPagesToTheTestHost) {
    startUp("https://site.example/");
    // Set after start-up, so the addresses must look at the authentication domain when they are
    // asked for.
    setting().authenticateConfigData.domains = {"auth.uat.vantorix.example"};

    EXPECT_EQ(pages().GetDepositUrl(), "http://m.uat.vantorix.example/pay?t=");
    EXPECT_EQ(pages().GetVipPageUrl(), "http://info.site.example/vip");
    EXPECT_EQ(pages().GetContactUsUrl(), "https://help.site.example/zh-cn");
    // The fixture's settings have no template for this page, which gives an empty address.
    EXPECT_EQ(pages().GetCashierUrl(), "");
}

TEST_F(Pages, TheFirstEditionHasItsPagesFilledIn) {
    startUp("app:/vantorix?op=1&lang=ko");
    acceptLogin(ACCEPTED);

    EXPECT_EQ(pages().GetCashierUrl(), "https://m.z41.example/_Secure/Login_app.aspx?lang=zh-cn&token=" + MEMBER_TOKEN +
                                           "&redirect=/FundTransfer/Default_app.aspx?transferto=8");
    // The "&" in the id must be escaped as %26, or it would begin a new parameter.
    EXPECT_THAT(pages().GetLivechatUrl("a&b").toStdString(), EndsWith("&url=https://play.vantorix.example&id=a%26b&"));
    EXPECT_THAT(pages().GetLivechatUrl({}).toStdString(), EndsWith("&id=guest&"));
    EXPECT_THAT(pages().GetLoginURL().toStdString(), EndsWith("?url=app%3A%2Fvantorix%3Fop%3D1%26lang%3Dko"));
    // The banners follow the ko of the page address, although the fixture has set the language to
    // zh.
    EXPECT_EQ(pages().GetBannerUrl(), "assets/banner/ko");
}

TEST_F(Pages, TooLittleMoneyOpensTheTransferPageOnlyWhereThereIsOne) {
    startUp();
    setting().onCheckBalanceCallback();
    EXPECT_THAT(host.calls, IsEmpty());

    startUp("?op=1");
    setting().onCheckBalanceCallback();
    EXPECT_THAT(host.calls, ElementsAre("OpenFundTransferWindow  0 0 mainframe"));
}

} // namespace
} // namespace vx

/*
 * Runs the client's start-up on many page addresses, host parameters and configuration files, and
 * checks either the state it ends with or the message it stops with. startUp in ConfigTest goes
 * through the operator configuration, the authentication configuration and the operator settings,
 * each step starting when the one before has succeeded. Files go into the overlay or a folder of
 * their own before startUp is called. Each run gets a new GameSetting, but the platform's store
 * lives as long as the test, so a stored language carries over to the next run.
 */
#include "ConfigTest.h"
#include "client/config/Language.h"
#include "engine/base/HostPage.h"

namespace vx {
namespace {

using namespace testing;
using Parameters = QHash<QString, QString>;
using StartUp = ConfigTest;

TEST_F(StartUp, TheShippedEditionAsksForALoginAndOffersNoPages) {
    ASSERT_TRUE(startUp());

    EXPECT_EQ(setting().OP, "35");
    // Null means that no login was handed over, so the player has to log in.
    EXPECT_EQ(setting().authenticateData, nullptr);
    EXPECT_EQ(platform.store.get("lang").text(), "en");
    // The three addresses are joined so that one comparison shows all of them to be empty.
    EXPECT_EQ(setting().pages.GetSignUpUrl() + setting().pages.GetCashierUrl() + setting().pages.GetDepositUrl(), "");
    EXPECT_FALSE(Deployment::Obj().entersSolvarra() || Deployment::Obj().showTournamentRoom);
    EXPECT_EQ(setting().VersionStr(), "598");
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(StartUp, EveryOperatorCodeOfTheConfigurationHasASettingsFile) {
    const Json config = Json::parse(Package::Obj().read("authenticateConfig.json")).value()["AuthenticateConfig"];
    for (const auto& [key, code] : config.members()) {
        // Operator codes are the text members whose key doesn't end in URL; lists and addresses
        // are skipped.
        if (code.isText() && !key.endsWith("URL")) {
            EXPECT_TRUE(startUp("?op=" + code.text())) << key.toStdString();
        }
    }
}

// A forTester of exactly "1" comes before the host's parameters, and these before the page
// address; "true" has no effect. A code can also be an alias: glowmarsh becomes Corbelay.
TEST_F(StartUp, TheFirstSourceOfAnOperatorCodeWins) {
    const std::tuple<QString, Parameters, QString> cases[] = {
        {"?op=VQD", {}, "VQD"},
        {"?op=VQD", {{"op", "1"}}, "1"},
        {"?op=VQD&forTester=1", {{"op", "1"}}, "ze2016"},
        {"?forTester=true", {}, "35"},
        {"?op=glowmarsh", {}, "Corbelay"},
    };
    for (const auto& [address, parameters, expected] : cases) {
        EXPECT_TRUE(startUp(address, parameters));
        EXPECT_EQ(setting().OP, expected);
    }
    // An empty operator counts like a missing one, and the authentication configuration supplies
    // the code 1.
    for (const char* file : {R"({"OperatorConfig":{"operator":""}})", "{}"}) {
        overlay.write("operatorConfig.json", file);
        EXPECT_TRUE(startUp());
        EXPECT_EQ(setting().OP, "1");
    }
}

TEST_F(StartUp, WithoutAnOperatorsFileTheAuthenticationConfigurationNamesTheEdition) {
    const ScratchFolder package;
    // The folder has no operatorConfig.json, and the settings of operator 1 are the only ones, so
    // choosing another code would make start-up fail.
    for (const char* file : {"authenticateConfig.json", "deployment.json", "setting_1.xml"})
        package.write(file, Package::Obj().read(file));
    Runtime::install<Package>(package.path());

    EXPECT_TRUE(startUp());
    EXPECT_EQ(setting().OP, "1");
}

TEST_F(StartUp, AnOperatorCodeThatIsNotPlainReachesNoPathAndNoAddress) {
    // These two files lie where an unchecked code would lead, so a failure can't be put down to a
    // missing file. With the code "35?", for example, the name setting_35?.xml read as an address
    // ends its path at setting_35.
    overlay.write("setting_a/b.xml", "<Sets><urls/></Sets>");
    overlay.write("setting_35", "<Sets><urls/></Sets>");

    // %3F is a question mark and %0A a line break. The last code is empty: given in the address,
    // it stops start-up instead of falling back as an empty operator in the file does.
    for (const char* code : {"a/b", "../35", "35%3F", "35%0A", ""}) {
        EXPECT_FALSE(startUp(QString("?op=") + code)) << code;
        EXPECT_EQ(setting().CurrentVersionURL() + setting().InstallURL(), "");
        EXPECT_THAT(problem.value_or("").toStdString(), StartsWith("setting_")) << code;
        EXPECT_THAT(problem.value_or("").toStdString(), HasSubstr("the operator code")) << code;
    }
}

TEST_F(StartUp, ABrokenFileStopsItWithItsNameAndWhereItIsWrong) {
    // A file that ends too early is reported one column past its last character: the second line "
    // <urls>" has eight characters, which gives column 9. In the deployment case the x is
    // character 23 and the message says 24; counted in bytes, the three accented letters would
    // make it 27.
    const std::tuple<QString, QByteArray, std::string> cases[] = {
        {"setting_35.xml", "<Sets>\n  <urls>", "setting_35.xml: malformed XML at line 2, column 9: "},
        {"setting_35.xml", "<Sets>\n<urls a='1' a='2'/></Sets>", "setting_35.xml: malformed XML at line 2, column "},
        {"setting_35.xml", "<Sets><domain/></Sets>", "setting_35.xml: the element urls is missing"},
        {"authenticateConfig.json", "{", "authenticateConfig.json: malformed JSON at line 1, column 2: "},
        {"authenticateConfig.json", "[]", "authenticateConfig.json: the object AuthenticateConfig is missing"},
        {"operatorConfig.json", "{\"OperatorConfig\":\n  {\"operator\": \"1\"",
         "operatorConfig.json: malformed JSON at line 2, column 19: unterminated string"},
        {"operatorConfig.json", "\"35\"", "operatorConfig.json: it holds no JSON object"},
        // Columns count characters, not bytes.
        {"deployment.json", "{\"siteAddress\": \"\u00e9\u00e9\u00e9\" x}",
         "deployment.json: malformed JSON at line 1, column 24: "},
        {"deployment.json", "[]", "deployment.json: not a JSON object"},
        {"deployment.json", R"({"memberTokenKey":"short"})", "deployment.json: memberTokenKey must have 16 characters"},
        {"deployment.json", R"({"lobbyGame":"CHESS"})", "deployment.json: lobbyGame must be NIUNIU or VTRX"},
    };
    for (const auto& [file, content, expected] : cases) {
        // A folder for each case keeps the broken file of one from stopping the next.
        const ScratchFolder overlaid;
        overlaid.write(file, content);
        Runtime::install<Package>(VX_SOURCE_DIR "/assets/config", overlaid.path());
        EXPECT_FALSE(startUp()) << expected;
        EXPECT_THAT(problem.value_or("").toStdString(), StartsWith(expected));
    }
}

TEST_F(StartUp, APortIsAWholeNumberFrom1To65535AndAnyOtherIsNamedWhereItIs) {
    const auto withPorts = [](const char* ports) {
        return QByteArray(R"({"AuthenticateConfig": {"domains": ["a"], "httpProtocols": ["http://"],)") +
               "\n  \"httpPorts\": [33835, " + ports + "]}}";
    };
    // 4295001131 is 2^32 + 33835, so cut to 32 bits it would pass for the valid port 33835. The
    // values 0 and 65536 lie just outside the range.
    for (const char* port : {"1e300", "4295001131", "0", "-80", "65536", "80.5", "\"http\"", "null", "true"}) {
        overlay.write("authenticateConfig.json", withPorts(port));
        EXPECT_FALSE(startUp()) << port;
        // The message shows the value as the JSON code writes it, which may differ from the
        // spelling in the file, so the expected text takes the same way.
        const QString value = QString::fromUtf8(Json::parse(port).value().serialized());
        EXPECT_EQ(problem.value_or(""), "authenticateConfig.json: httpPorts at line 2, column 24: " + value +
                                            " is not a whole number from 1 to 65535");
    }

    // Both ends of the range are valid, and so is a port written as text.
    overlay.write("authenticateConfig.json", withPorts("1, \"8080\", 65535"));
    ASSERT_TRUE(startUp());
    EXPECT_THAT(setting().authenticateConfigData.httpPorts, ElementsAre(33835, 1, 8080, 65535));
}

TEST_F(StartUp, EachListOfServersHoldsOneOrMoreEntriesAndAnyOtherIsNamedWhereItIs) {
    // The file names the three lists on lines 2 to 4, of which a null one is left out.
    const auto withLists = [](const char* domains, const char* ports, const char* protocols) {
        QByteArray file = R"({"AuthenticateConfig": {"authURL": "/auth.mas")";
        for (const auto& [key, list] :
             {std::pair{"domains", domains}, {"httpPorts", ports}, {"httpProtocols", protocols}})
            file += list ? QByteArray(",\n  \"") + key + "\": " + list : QByteArray(",\n  \"unused\": 0");
        return file + "}}";
    };
    const std::tuple<const char*, const char*, const char*, QString> cases[] = {
        {R"(["a"])", "[]", R"(["http://"])", "httpPorts at line 3, column 16: [] is not a list of one or more ports"},
        {R"(["a"])", "37053", R"(["http://"])",
         "httpPorts at line 3, column 16: 37053 is not a list of one or more ports"},
        {R"(["a"])", nullptr, R"(["http://"])",
         "AuthenticateConfig at line 1, column 24: httpPorts is missing, where a list of one or more ports belongs"},
        {"[]", "[80]", R"(["http://"])", "domains at line 2, column 14: [] is not a list of one or more host names"},
        {R"("a.example")", "[80]", R"(["http://"])",
         R"(domains at line 2, column 14: "a.example" is not a list of one or more host names)"},
        {nullptr, "[80]", R"(["http://"])",
         "AuthenticateConfig at line 1, column 24: domains is missing, where a "
         "list of one or more host names belongs"},
        {R"(["a"])", "[80]", "null", "httpProtocols at line 4, column 20: null is not a list of one or more protocols"},
        {R"(["a"])", "[80]", R"({"0": "http://"})",
         R"(httpProtocols at line 4, column 20: {"0":"http://"} is not a list of one or more protocols)"},
        {R"(["a"])", "[80]", nullptr,
         "AuthenticateConfig at line 1, column 24: httpProtocols is missing, where a "
         "list of one or more protocols belongs"},
    };
    for (const auto& [domains, ports, protocols, expected] : cases) {
        overlay.write("authenticateConfig.json", withLists(domains, ports, protocols));
        EXPECT_FALSE(startUp()) << expected.toStdString();
        EXPECT_EQ(problem.value_or(""), "authenticateConfig.json: " + expected);
    }

    overlay.write("authenticateConfig.json", withLists(R"(["a"])", "[81]", R"(["http://"])"));
    ASSERT_TRUE(startUp());
    // The selection has to come before the address is read. With one entry in each list it has no
    // choice, which makes the result predictable.
    ASSERT_TRUE(setting().authenticateConfigData.SelectHttpDomain(true));
    EXPECT_EQ(setting().authenticateConfigData.FullAuthUrl(), "http://a:81/auth.mas");
}

TEST_F(StartUp, AConfigurationFileMayHoldAFewMebibytesAndNoMore) {
    // The 100 bytes left free make room for the text around the padding: the XML adds 20 bytes and
    // the JSON 36, so both files stay just below the limit.
    const QByteArray padding(Package::CONFIGURATION_SIZE_LIMIT - 100, ' ');
    overlay.write("setting_35.xml", "<Sets><urls/>" + padding + "</Sets>");
    overlay.write("operatorConfig.json", R"({"OperatorConfig":{"operator":"35"}})" + padding);
    EXPECT_TRUE(startUp());

    for (const char* file : {"setting_35.xml", "operatorConfig.json", "authenticateConfig.json", "deployment.json"}) {
        const ScratchFolder overlaid;
        // Two bytes over the limit. The content isn't even XML in the first case, yet the message
        // must be about the size, so that has to be checked before parsing.
        overlaid.write(file, "{}" + QByteArray(Package::CONFIGURATION_SIZE_LIMIT, ' '));
        Runtime::install<Package>(VX_SOURCE_DIR "/assets/config", overlaid.path());
        EXPECT_FALSE(startUp());
        EXPECT_THAT(problem.value_or("").toStdString(),
                    AllOf(HasSubstr(file), HasSubstr("holds more than the 4.0 MiB that such a file may have")));
    }
}

// Keys that the overlay names are replaced whole, so an empty list empties the shipped one; keys
// it leaves out, such as guestAccessToken, keep their shipped value.
TEST_F(StartUp, AnOverlaidDeploymentReplacesKeyByKey) {
    overlay.write("deployment.json", R"({"lobbyGame":"VTRX", "showTournamentRoom":true, "geoLocationServices":[]})");
    ASSERT_TRUE(startUp());

    EXPECT_TRUE(Deployment::Obj().entersSolvarra());
    EXPECT_TRUE(Deployment::Obj().showTournamentRoom);
    EXPECT_THAT(Deployment::Obj().geoLocationServices, IsEmpty());
    EXPECT_EQ(Deployment::Obj().guestAccessToken, "Yn1_Exwns");
}

TEST_F(StartUp, TheFirstHandedOverLoginWins) {
    const Parameters qrn{{"flag", "f"}, {"user-id", "7"}, {"time", "9"}};
    // Social parameters include those of the other login, and the address adds a token, so the
    // first case offers three logins at once and shows which comes first.
    Parameters social = qrn;
    social.insert({{"facebookUserID", ""}, {"accessToken", "a"}, {"name", "Ann"}, {"email", "ann@mail.example"}});

    // An empty facebookUserID is enough to choose the social login, and the e-mail address isn't
    // passed on. A server that wasn't given is sent as null. With an empty flag the token is used
    // instead, before userToken, and its plus sign must stay a plus and not become a blank.
    const std::tuple<QString, Parameters, QJsonObject> cases[] = {
        {"?token=t", social, {{"operatorCode", "fb2014"}, {"accessToken", "a"}, {"name", "Ann"}}},
        {"?token=t", qrn, {{"operatorCode", "QRN"}, {"accountID", "7"}, {"time", "9"}, {"server", {}}, {"flag", "f"}}},
        {"?userToken=u&token=a+b%3D=", {{"flag", ""}}, {{"operatorCode", "35"}, {"accessToken", "a+b=="}}},
        {"?userToken=u&op=1", {}, {{"operatorCode", "1"}, {"accessToken", "u"}}},
    };
    for (const auto& [address, parameters, request] : cases) {
        ASSERT_TRUE(startUp(address + "&lang=th", parameters));
        EXPECT_EQ(setting().authenticateData->getAutheticateJson(), request);
        EXPECT_EQ(setting().authenticateData->language, "th");
        // The login decides the operator, so fb2014 and QRN replace the configured code.
        EXPECT_EQ(setting().OP, request["operatorCode"].toString());
    }
    // An empty token still takes precedence over userToken, so no login results.
    startUp("?token=&userToken=u");
    EXPECT_EQ(setting().authenticateData, nullptr);
}

TEST_F(StartUp, ThePagesLanguageIsStoredAndOtherwiseTheStoredOneStays) {
    // The steps build on one another and their order matters: the empty address keeps en from the
    // step before, and the unknown xx keeps vi. Where both parameters are given, lang wins over
    // language.
    const std::pair<QString, QString> steps[] = {
        {"?lang=en-US", "en"},     {"", "en"},         {"?language=ja&lang=kr", "ko"},
        {"?language=vn_VN", "vi"}, {"?lang=xx", "vi"}, {"?lang=EN", "en"}};
    for (const auto& [address, stored] : steps) {
        startUp(address);
        EXPECT_EQ(platform.store.get("lang").text(), stored);
    }
}

TEST_F(StartUp, AVerboseRunLogsTheKindOfLoginButNotItsToken) {
    ASSERT_TRUE(startUp("?p2pVerbose=1&token=0f8fad5b-d9cb"));
    // Logged after start-up, to show that the token is kept out of later messages too, whoever
    // writes them.
    Debug::log("an echo of 0f8fad5b-d9cb");

    EXPECT_THAT(log.text(), AllOf(HasSubstr("35 PLAYER"), HasSubstr("OP: 35"), Not(HasSubstr("0f8fad5b"))));
    // Taken before the clock moves on: in a verbose run the version is the time of the start in
    // milliseconds, and it must still be the same five seconds later.
    const QString startTime = QString::number(clock.epochMs());
    clock.advance(5s);
    EXPECT_EQ(setting().VersionStr(), startTime);
}

TEST_F(StartUp, TheHostingPagesAddressComesBeforeTheClientsOwn) {
    // Answers every call with the same address, whatever is asked, so its operator code competes
    // with the one given to startUp.
    struct Page : HostPage {
        std::optional<QString> call(const QString&, const QJsonArray&) override { return "https://a.example/?op=VQD"; }
    };
    Runtime::install<HostPage, Page>();

    startUp("app:/vantorix?op=1");
    EXPECT_EQ(setting().OP, "VQD");
}

TEST_F(StartUp, TheOperatorsFileOverridesOneAuthenticationDomain) {
    // The pair holds the domain to replace and its replacement. It takes effect if it has exactly
    // two entries and the first equals the configured domain; otherwise the configured one stays.
    const std::pair<QByteArray, QString> cases[] = {{R"("auth.vantorix.example", "b.example")", "b.example"},
                                                    {R"("a.example", "b.example")", "auth.vantorix.example"},
                                                    {R"("auth.vantorix.example", "b", "c")", "auth.vantorix.example"}};
    for (const auto& [fromTo, domain] : cases) {
        overlay.write("operatorConfig.json", R"({"OperatorConfig":{"overrideHttpDomainFromTo":[)" + fromTo + "]}}");
        startUp();
        EXPECT_THAT(
            setting().CurrentVersionURL().toStdString(),
            StartsWith("https://" + domain.toStdString() + "/mobileNiuniu/1/android_current_version.json?v=0."));
    }
}

TEST_F(StartUp, TheEditionDecidesTheCurrency) {
    // VQD has no currency symbol and takes its currency's name from this text, so the text must be
    // there before the currency is asked for.
    Language::Obj().setTexts(LangId::en, "chips=Chips");
    const std::tuple<QString, QString, bool> cases[] = {
        {"35", "¥\u00A0RMB", true}, {"ze2016", "", true}, {"VQD", "Chips", false}, {"glintrock", "¥\u00A0RMB", false}};
    for (const auto& [code, symbolAndName, isNormal] : cases) {
        startUp("?op=" + code);
        EXPECT_EQ(setting().GameCurrencySymbol() + setting().GameCurrency(), symbolAndName);
        EXPECT_EQ(setting().CheckRunningWithNormalMode(), isNormal);
    }
}

} // namespace
} // namespace vx

/*
 * Follows the client from its start to the login screen and a little beyond: the language it
 * picks, the alert for a broken file, the recovery when memory runs out, the status line and the
 * check for a newer version. Tests fill in the options before they call start, because the
 * overlaid files, the page's query and the stored language take effect while starting. Simulated
 * time then moves by advance, and the outcome is read from the screen, the captured log, the store
 * and the requests that reached the fake server.
 */
#include "app/Preloader.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/session/Director.h"
#include "client/session/Main.h"
#include "client/widgets/AlertForm.h"
#include "engine/base/Guard.h"
#include "engine/layout/UITextInput.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class StartUp : public Scenario {
protected:
    // Answers the latest version check, so one must have been sent before: the start sends one,
    // and so does each return from the background.
    void answerUpdateCheck(const QJsonValue& version) {
        server.http.last("/mobileNiuniu/35/android_current_version.json")
            .answer(FakeHttp::json(samples::with({}, {{"version", version}})));
    }

    // The stage has to go inactive first, as it is the change back to active that sets off a new
    // version check.
    void returnFromBackground() {
        platform.nativeStage.setActive(false);
        platform.nativeStage.setActive(true);
    }

    // Exists before a test calls start, so lines written during the start are caught as well.
    LogCapture log;
};

TEST_F(StartUp, ReachesTheLoginScreenAndLoadsTheMainAssetsBehindIt) {
    options = {.language = "", .windowSize = {1920, 1080}, .pageQuery = "user=42"};
    start();

    EXPECT_TRUE(canTap("loginButton"));
    EXPECT_FALSE(isShown("loadingText"));
    // The stage is 768 high and keeps the window's proportions: 1920 * 768 / 1080 is 1365.3, cut
    // to 1365.
    EXPECT_EQ(stage().stageSize(), QSize(1365, 768));
    EXPECT_EQ(Language::langId(), LangId::en) << "the system's language, as nothing is stored";
    EXPECT_EQ(UserData::player().id, 42);
    // The login screen must not wait for the main assets. They are still missing here and have
    // arrived a second later.
    EXPECT_FALSE(Main::Obj().assetsAreLoaded());

    advance(1s);
    EXPECT_TRUE(Main::Obj().assetsAreLoaded());
    EXPECT_EQ(clock.pendingCount(), 0) << "An untouched login screen must let the program sleep.";
}

TEST(StartLanguage, ThePagesLanguageWinsThenTheStoredChoiceThenTheSystemsIfTheClientHasIt) {
    struct Case {
        QStringList system;
        QString stored;
        QString query;
        LangId chosen;
    };
    // The system's languages are tried in order, so German, which the client lacks, gives way to
    // Thai, and English remains when nothing fits. A stored choice beats the system's, and the
    // page's query beats both. The query may say lang or language, and a region is ignored: ko-KR
    // gives Korean.
    const Case cases[] = {
        {{"ja-JP", "en-US"}, "", "", LangId::ja},   {{"de-DE", "th-TH"}, "", "", LangId::th},
        {{"de-DE", "de"}, "", "", LangId::en},      {{"C"}, "", "", LangId::en},
        {{"ja-JP"}, "vi", "", LangId::vi},          {{"ja-JP"}, "vi", "lang=ko-KR", LangId::ko},
        {{"de-DE"}, "", "language=km", LangId::km},
    };
    for (const auto& [system, stored, query, chosen] : cases) {
        // A client of its own gives every case a fresh store. The choice is written back, so a
        // shared store would hand it to the next case as the stored language.
        ScriptedClient client;
        client.options = {.language = stored, .systemLanguages = system, .pageQuery = query};
        client.start();
        const std::string description = (system.join(' ') + ", stored " + stored + ", " + query).toStdString();
        EXPECT_EQ(Language::langId(), chosen) << description;
        // The chosen language is stored wherever it came from, even from the system or the page.
        EXPECT_EQ(client.platform.store.get(StoreKey::LANG).text(), Language::getLangStrByLangId(chosen))
            << description;
        EXPECT_TRUE(client.canTap("loginButton")) << description;
    }
}

TEST(StartLanguage, AnUnknownOrMalformedLanguageCountsAsNoneAndGivesTheSystemsElseEnglish) {
    struct Case {
        QStringList system;
        QJsonValue stored;
        QString query;
        LangId chosen;
    };
    // A value that names no language is passed over and the next source decides: an unknown lang
    // in the query leaves the stored Vietnamese in force, while an unknown stored code together
    // with an empty query leaves the system's Japanese. Stored values of the wrong type, such as a
    // number or an object, count as none too.
    const Case cases[] = {
        {{"ja-JP"}, "xx", "", LangId::ja},        {{"th-TH"}, 5, "", LangId::th},
        {{"de-DE"}, "xx", "", LangId::en},        {{"C"}, QJsonObject{{"lang", "ko"}}, "", LangId::en},
        {{"ko-KR"}, {}, "lang=xx", LangId::ko},   {{"de-DE"}, {}, "lang=5", LangId::en},
        {{"ja-JP"}, "vi", "lang=xx", LangId::vi}, {{"ja-JP"}, "bm", "language=", LangId::ja},
    };
    for (const auto& [system, stored, query, chosen] : cases) {
        ScriptedClient client;
        client.options = {.language = "", .systemLanguages = system, .pageQuery = query};
        // The value goes straight into the store because options.language takes text alone, and
        // some cases need a number or an object. A null case leaves the store without a choice.
        if (!stored.isNull())
            client.platform.store.set(StoreKey::LANG, stored);
        client.start();
        const std::string description =
            (system.join(' ') + ", stored " + Json(stored).serialized() + ", " + query).toStdString();
        EXPECT_EQ(Language::langId(), chosen) << description;
        EXPECT_EQ(client.platform.store.get(StoreKey::LANG).text(), Language::getLangStrByLangId(chosen))
            << description;
        EXPECT_TRUE(client.canTap("loginButton")) << description;
    }
}

TEST_F(StartUp, AHandedOverTokenNeverBecomesTheNickname) {
    options.startParameters = {{"userToken", "s3cret-token"}};
    start();

    EXPECT_EQ(UserData::player().token, "s3cret-token");
    // Looks for a part of the token, so a shortened token used as a name would be noticed too.
    EXPECT_FALSE(UserData::player().nickName().contains("s3cret"));
}

TEST_F(StartUp, ABrokenPreloaderLayoutIsNamedOnStderr) {
    // The overlay puts this content in place of the packaged file. Without a readable layout there
    // is no login screen, and the log line is what tells the reason.
    options.overlay["assets/preloader.layout"] = "junk";
    start();
    advance(1s);

    EXPECT_THAT(log.lines, ElementsAre(hasText("assets/preloader.layout")));
    EXPECT_FALSE(isShown("loginButton"));
}

// One way to spoil a file that the start depends on: the content replaces the file at the path,
// and the problem is the exact text expected at the end of the message.
struct BrokenFile {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // and must differ from the other cases' names.
    const char* name;
    QString path;
    QByteArray content;
    /// What the alert and stderr say after the file's name.
    QString problem;
    // Empty unless a case needs a query to reach its file, as the one with the odd operator code
    // does.
    QString pageQuery{};
};

class StartUpWithABrokenFile : public StartUp, public WithParamInterface<BrokenFile> {};

TEST_P(StartUpWithABrokenFile, NamesItAndWhatIsWrongAndEndsTheClientOnOk) {
    const BrokenFile& file = GetParam();
    options.overlay[file.path] = file.content;
    options.pageQuery = file.pageQuery;
    start();
    bool hasQuit = false;
    // Connecting after the start is early enough, since the client is expected to quit when OK is
    // tapped and not before.
    host().quitRequested.connect(lifetime, [&] { hasQuit = true; });
    advance(1s);

    // The package names a file that it cannot read by its whole path.
    ASSERT_THAT(log.lines, SizeIs(1));
    const std::string line = log.lines.first().toStdString();
    EXPECT_THAT(line, AllOf(StartsWith("Cannot start: "), EndsWith((file.path + ": " + file.problem).toStdString())));
    // Cuts the prefix off the logged line and keeps the rest, with whatever path it contains, so
    // that the alert can be held to the very same wording.
    const std::string problem = line.substr(std::string("Cannot start: ").size());
    ASSERT_THAT(dialogs(), SizeIs(1));
    EXPECT_THAT(dialogs().first().toStdString(),
                AllOf(StartsWith("Vantorix cannot start"), EndsWith("\n\n" + problem)));
    EXPECT_THAT(textOf("Alert/okButton"), hasText("OK"));
    EXPECT_FALSE(isShown("loginButton"));
    EXPECT_THAT(server.http.requests(), IsEmpty()) << "no other edition may be asked for";

    tap("Alert/okButton");
    EXPECT_TRUE(hasQuit);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, StartUpWithABrokenFile,
    Values(BrokenFile{"Deployment", "deployment.json", "{\n  \"lobbyGame\": \"VTRX\",\n",
                      "malformed JSON at line 3, column 1: unterminated object"},
           BrokenFile{"AuthenticateConfig", "authenticateConfig.json", "{\"AuthenticateConfig\": {\"domains\": [",
                      "malformed JSON at line 1, column 37: unterminated array"},
           BrokenFile{"PortOutOfRange", "authenticateConfig.json",
                      "{\"AuthenticateConfig\": {\"httpPorts\": [1e300, 33835]}}",
                      "httpPorts at line 1, column 39: 1e+300 is not a whole number from 1 to 65535"},
           BrokenFile{"NoPort", "authenticateConfig.json",
                      R"({"AuthenticateConfig": {"domains": ["a"], "httpPorts": [], "httpProtocols": ["http://"]}})",
                      "httpPorts at line 1, column 56: [] is not a list of one or more ports"},
           BrokenFile{"PortsNotAList", "authenticateConfig.json",
                      R"({"AuthenticateConfig": {"domains": ["a"], "httpPorts": 37053, "httpProtocols": ["http://"]}})",
                      "httpPorts at line 1, column 56: 37053 is not a list of one or more ports"},
           BrokenFile{"NoDomains", "authenticateConfig.json",
                      R"({"AuthenticateConfig": {"httpPorts": [80], "httpProtocols": ["http://"]}})",
                      "AuthenticateConfig at line 1, column 24: domains is missing, where a list of one or more host "
                      "names belongs"},
           BrokenFile{"NoProtocols", "authenticateConfig.json",
                      R"({"AuthenticateConfig": {"domains": ["a"], "httpPorts": [80], "httpProtocols": {}}})",
                      "httpProtocols at line 1, column 79: {} is not a list of one or more protocols"},
           BrokenFile{"OperatorConfig", "operatorConfig.json", "{\"OperatorConfig\": {\"operator\": \"3",
                      "malformed JSON at line 1, column 35: unterminated string"},
           BrokenFile{"OperatorSettings", "setting_35.xml", "<Sets>\n<urls mobileCashier='x'>\n</Sets>",
                      "malformed XML at line 3, column 8: Opening and ending tag mismatch."},
           BrokenFile{"OperatorSettingsWithoutUrls", "setting_35.xml", "<Sets/>", "the element urls is missing"},
           BrokenFile{"OversizedSettings", "setting_35.xml", QByteArray(5 << 20, ' '),
                      "it holds more than the 4.0 MiB that such a file may have"},
           BrokenFile{"OperatorCodeLeavingItsFolder", "setting_../x.xml", "<Sets><urls/></Sets>",
                      "the operator code \"../x\" is not made of letters, digits, \"_\" and \"-\" alone", "op=../x"}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartUp, TheAlertSpeaksTheStoredLanguageBeforeAnyLanguageFileIsLoaded) {
    // The page's language is stored for the login screen as the configuration is read, which is before the loading
    // screen shows; the loading screen and its alert keep the last run's.
    options.language = "th";
    options.pageQuery = "lang=ko";
    // Settings without the element urls stop the start with an alert, which makes the language of
    // that early moment visible.
    options.overlay["setting_35.xml"] = "<Sets/>";
    start();

    EXPECT_THAT(dialogs(), ElementsAre(AllOf(hasText("ไม่สามารถเริ่ม Vantorix ได้"), hasText("setting_35.xml"))));
    EXPECT_EQ(textOf("Alert/okButton"), "ตกลง");
    EXPECT_EQ(platform.store.get(StoreKey::LANG).text(), "ko");
}

TEST_F(StartUp, ABrokenLobbyLayoutIsNamedAndKeepsThePlayerOutOfTheLobby) {
    options.overlay["assets/lobby_common.layout"] = "junk";
    start();
    submitLogin();
    advance(5s);

    EXPECT_THAT(log.lines, ElementsAre(hasText("assets/lobby_common.layout")));
    // Five seconds after the login nothing but the ping has gone out, so no request of the lobby
    // was sent.
    EXPECT_THAT(server.requests(), ElementsAre(request("ping")));
}

TEST_F(StartUp, AnEventThatRunsOutOfMemoryEndsTheWaitWithTheReason) {
    // Holding the answer keeps the client waiting with its spinner, and the failure below has to
    // end that wait.
    server.http.hold("auth.mas");
    start();
    tap("playForFunButton");
    ASSERT_TRUE(isShown("spinner"));

    // The exception is thrown when the clock runs the event in the advance that follows, so it
    // passes through the client's own handling and not through the test.
    Clock::Obj().after(lifetime, 0ms, [] { throw std::bad_alloc(); });
    advance(0ms);

    EXPECT_THAT(takeFailures(), ElementsAre("std::bad_alloc"));
    EXPECT_THAT(dialogs(), ElementsAre(text("outofmemory")));
    tap("okButton");
    EXPECT_FALSE(isShown("spinner"));
    tap("playForFunButton");
    // The second request proves that the failed wait left nothing behind that blocks the button.
    EXPECT_THAT(server.http.requests("auth.mas"), SizeIs(2)) << "the player can try again";
}

TEST_F(StartUp, EventsThatRunOutOfMemoryOneAfterAnotherSendThePlayerBackOnceWhenTheFailedOneHasUnwound) {
    logIn();
    const auto outOfMemory = [] { throw std::bad_alloc(); };
    const auto lobbyStack = Director::instance().screens();
    // The copy of the stack is declared const, so its type has to lose that const before the event
    // can assign to this variable.
    std::remove_const_t<decltype(lobbyStack)> stackAfterTheFailure;
    // The inner failure is caught by guarded while the outer event is still running. The screens
    // are noted right after it, because the way back to the login has to wait until the outer
    // event is done; otherwise that event would go on with its screens taken away.
    Clock::Obj().after(lifetime, 0ms, [&] {
        guarded(outOfMemory);
        stackAfterTheFailure = Director::instance().screens();
    });
    // Falls due in the same advance as the event above, so two failures come before the player can
    // answer the alert. Both are reported, but he gets one alert.
    Clock::Obj().after(lifetime, 0ms, outOfMemory);
    advance(0ms);
    EXPECT_EQ(stackAfterTheFailure, lobbyStack) << "the event that holds the failed one goes on in the lobby";
    EXPECT_THAT(takeFailures(), ElementsAre("std::bad_alloc", "std::bad_alloc"));
    ASSERT_THAT(dialogs(), ElementsAre(text("outofmemory")));
    // Kept so that the later check can tell the same alert from a new one with equal text.
    const auto alert = AlertForm::openAlerts().front();

    // A later failure while he reads why opens no other alert and logs out no more, which would empty the field.
    find<UITextInput>("txtPassword").setText("secret");
    Clock::Obj().after(lifetime, 0ms, outOfMemory);
    advance(0ms);
    EXPECT_THAT(AlertForm::openAlerts(), ElementsAre(alert));
    EXPECT_EQ(textOf("txtPassword"), "secret");

    // Closing the alert ends the period in which further failures stay silent. The next one opens
    // an alert and logs out again, as the emptied password field shows.
    tap("okButton");
    Clock::Obj().after(lifetime, 0ms, outOfMemory);
    advance(0ms);
    EXPECT_THAT(dialogs(), ElementsAre(text("outofmemory")));
    EXPECT_EQ(textOf("txtPassword"), "");
    // Takes the two later failures, which were provoked on purpose, so that they do not remain as
    // unexpected ones.
    takeFailures();
}

TEST_F(StartUp, TheStatusLineFollowsTheAppsReports) {
    options.pageQuery = "op=unknown";
    start();
    // The share loaded is rounded to whole percent: 0.004 gives 0% and 0.996 gives 100%. Exactly 1
    // changes the text to the next stage instead. A connection report without a host means
    // authenticating, and one with a host means connecting.
    const std::pair<std::function<void()>, QString> reports[] = {
        {[this] { host().OnMobileAppAssetsLoading(0.004); }, "0%"},
        {[this] { host().OnMobileAppAssetsLoading(0.996); }, "100%"},
        {[this] { host().OnMobileAppAssetsLoading(1); }, "Initializing"},
        {[this] { host().OnMainAppConnecting({}, 0); }, "Authenticating"},
        {[this] { host().OnMainAppConnecting("lobby.example", 7000); }, "Connecting"},
    };
    for (const auto& [report, status] : reports) {
        report();
        EXPECT_EQ(textOf("loadingText"), status);
    }
}

TEST_F(StartUp, AVersionThatIsNotNewerAsksForNothing) {
    start();
    // Covers the same version as a number and as text, older ones, and values that hold no
    // version. Coming back from the background at the end of a round sends the check that the next
    // round answers.
    for (const QJsonValue& version : QJsonArray{1.778, "1.778", 1.5, 0, "", QJsonValue::Null}) {
        answerUpdateCheck(version);
        EXPECT_THAT(dialogs(), IsEmpty()) << Json(version).serialized().toStdString();
        returnFromBackground();
    }
    // One check comes from the start and six from the returns, one after each version.
    EXPECT_THAT(server.http.requests("current_version"), SizeIs(7));
}

TEST_F(StartUp, ANewerVersionBarsTheWayWithOneAlertThatOpensTheInstallPage) {
    start();
    // Versions compare as decimals here: 1.78 is newer than 1.778, although 78 is less than 778
    // when the parts are compared.
    answerUpdateCheck(1.78);
    EXPECT_THAT(dialogs(), ElementsAre(hasText("1.78_35")));
    returnFromBackground();
    answerUpdateCheck("2.0.1");
    // The second answer arrives while the first alert is open. One alert must remain, and it has
    // to name the later version.
    EXPECT_THAT(dialogs(), ElementsAre(hasText("2.0.1_35")));

    // Tapping twice shows that the alert stays open after the page was opened, so the login
    // remains barred.
    tapText("Download");
    tapText("Download");
    EXPECT_THAT(platform.browser.opened, AllOf(SizeIs(2), Each(hasText("/mobileNiuniu/35/android_install_en.html"))));
    EXPECT_FALSE(canTap("loginButton"));
}

} // namespace
} // namespace vx

/*
 * Checks what the debug log writes, in which form, and that secrets are masked first. Lines go to
 * the captured log and, if a host page is installed, also to its console. While the switch is off
 * only reports get through. The masking is then tested by itself on JSON, addresses, remembered
 * values and very long texts.
 */
#include "engine/base/Debug.h"

#include "engine/base/Guard.h"
#include "engine/base/HostPage.h"
#include "engine/base/Json.h"
#include "engine/base/Secrets.h"
#include "support/ChildTest.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace vx {
namespace {

using namespace testing;

class DebugLog : public EngineTest {
protected:
    // Fixes the time that the stamps in the expected lines show.
    DebugLog() { clock.setNow({QDate(2016, 3, 7), QTime(9, 5, 4)}); }

    LogCapture log;
};

// The line, the object and the guarded failure all vanish; the report is written, and masked even
// so.
TEST_F(DebugLog, OnlyReportsAreWrittenWhileTheSwitchIsOff) {
    Debug::log("line");
    Debug::debugObject(QJsonObject{{"a", 1}});
    guarded([] { throw Error("failure"); });
    Debug::report("broken file?token=abc");

    EXPECT_THAT(log.lines, ElementsAre("broken file?token=***"));
}

// Only stamped lines lose their backslashes; without a stamp the text passes unchanged.
TEST_F(DebugLog, LinesCarryTheLocalTimeAndLoseTheirBackslashes) {
    Debug::turnOn();
    Debug::log("a\\b");
    Debug::log("a\\b", Debug::Timestamp::Without);
    Debug::log("");
    Debug::handleError("Loading", Error("no luck"));
    guarded([] { throw Error("password=abc"); });

    EXPECT_THAT(log.lines,
                ElementsAre("[07/03/2016 09:05:04]  ab", "a\\b", "[07/03/2016 09:05:04] ",
                            "[07/03/2016 09:05:04]  \n Loading: no luck", "[07/03/2016 09:05:04]  \n password=***"));
}

TEST_F(DebugLog, AHostPagesConsoleHearsTheLinesWithoutTheSecondBlank) {
    struct Page : HostPage {
        std::optional<QString> call(const QString& function, const QJsonArray& arguments) override {
            // The call is noted before it fails, so that the test sees the attempt as well.
            calls << function + ": " + arguments[0].toString();
            if (failing)
                throw Error("the page went away");
            return std::nullopt;
        }
        QStringList calls;
        bool failing = false;
    };
    Page& page = Runtime::install<HostPage, Page>();
    Debug::log("off");
    Debug::turnOn();
    Debug::log("a\\b");
    Debug::log("a\\b", Debug::Timestamp::Without);
    // A page that throws must not cost the log its line: the failure is written first and then the
    // line itself. The failure is not sent to the page, which would only fail again.
    page.failing = true;
    Debug::log("password=abc");

    EXPECT_THAT(page.calls, ElementsAre("console.log: [07/03/2016 09:05:04] ab", "console.log: a\\b",
                                        "console.log: [07/03/2016 09:05:04] password=***"));
    EXPECT_THAT(log.lines,
                ElementsAre("[07/03/2016 09:05:04]  ab", "a\\b", "The page's console failed: the page went away",
                            "[07/03/2016 09:05:04]  password=***"));
}

TEST_F(DebugLog, ObjectsAreRenderedWithTheirLeavesFirstAndReversed) {
    // The list holds only the latest rendering: after the second call it has one element again.
    QStringList output;
    Debug::debugObject(QJsonValue(), 1, &output);
    EXPECT_THAT(output, ElementsAre("\t{ \n\t\tnull\n\t}\n"));

    // The plain values come first in reversed key order, password, e, a, and then the containers b
    // and d in their own order.
    Debug::debugObject(Json::parse(R"({"a":1, "b":{"c":"x"}, "d":[null], "e":true, "password":"p"})")->raw(), 0,
                       &output);
    EXPECT_THAT(output, ElementsAre("{ \n\tpassword: ***,\n\te: true,\n\ta: 1,\n\tb: {\n\t\tc: x\n\t},"
                                    "\n\td: [\n\t\t0: null\n\t]\n}\n"));
}

TEST_F(DebugLog, SecretsAreMaskedInEveryFormThatTheyTravelIn) {
    // Names match whole, so flag is masked and flagged is not. Escaped quotes do not end a value,
    // a value that is cut off is masked to its end, and JSON inside a string is searched too. An
    // encoded parameter is masked as a whole if it holds a secret, and otherwise left readable.
    const std::pair<QString, QString> cases[] = {
        {R"({"password":"a\"b\\","username":"ann"})", R"({"password":"***","username":"ann"})"},
        {R"({"data":"{\"httpToken\":\"a\\\"b\\\\\",\"id\":1}"})", R"({"data":"{\"httpToken\":\"***\",\"id\":1}"})"},
        {R"({"secretKey": "abc", "flag":123, "flagged":"no"})", R"({"secretKey": "***", "flag":***, "flagged":"no"})"},
        {R"({"internalToken":"cut off)", R"({"internalToken":"***)"},
        {"http://a/b.mas;jsessionid=0AF3?v=1", "http://a/b.mas;jsessionid=***?v=1"},
        {"app:/x?userToken=a%2Bb&op=1", "app:/x?userToken=***&op=1"},
        {"http://a/b?data=%7B%22password%22%3A%22x%22%7D&v=1", "http://a/b?data=***&v=1"},
        {"http://a/login?url=app%3A%2Fx%3Ftoken%3Dabc", "http://a/login?url=***"},
        {"http://a/b?data=%7B%22language%22%3A%22en%22%7D", "http://a/b?data=%7B%22language%22%3A%22en%22%7D"},
    };
    for (const auto& [text, redacted] : cases)
        EXPECT_EQ(Secrets::redact(text), redacted);
}

TEST_F(DebugLog, PatternsCompiledAheadOnAnotherThreadMaskAsTheOthersDo) {
    // A process of its own, whose first line comes after them.
    if (ranInChild({}))
        return;
    // Must be the first use of the patterns in this process, or they would be compiled already.
    Secrets::compileAhead();
    EXPECT_EQ(Secrets::redact(R"({"password":"x","data":"{\"httpToken\":\"y\"}"})"),
              R"({"password":"***","data":"{\"httpToken\":\"***\"}"})");
}

TEST_F(DebugLog, ARememberedValueIsMaskedWhereNoNameGivesItAway) {
    Secrets::remember("0f8fad5b-d9cb");
    // Remembering a text as short as this has no effect on the output.
    Secrets::remember("en");

    EXPECT_EQ(Secrets::redact(R"(["authenticationIn","0f8fad5b-d9cb","en"])"), R"(["authenticationIn","***","en"])");
}

TEST_F(DebugLog, AHugeSecretIsStillMasked) {
    // 800,000 characters with an escape in every four, which would overwhelm a pattern that
    // recurses or gives up at a limit.
    const QString value = QString("ab\\n").repeated(200'000);

    // Forty characters are enough to show any rest of the secret, and keep the message of a
    // failure short.
    EXPECT_EQ(Secrets::redact(R"({"token":")" + value + R"("})").left(40), R"({"token":"***"})");
}

} // namespace
} // namespace vx

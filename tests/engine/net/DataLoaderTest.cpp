/*
 * Takes DataLoader from options to response, with a fake HTTP layer for web addresses and a
 * scratch folder holding a package and its overlay for relative ones. Responses collect in the
 * fixture's answers. A test either routes a reply beforehand and lets load advance the clock, or
 * calls start and answers the open exchange by hand, which lets it act between request and reply.
 * The later tests cover what the loader keeps between calls: stored images, loads still in
 * progress and callbacks that throw.
 */
#include "engine/net/DataLoader.h"

#include "engine/net/Package.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <QBuffer>

namespace vx {
namespace {

using namespace testing;

const QString SITE = "https://site.example/";

// The sides differ, so a swap of width and height would show in the size checks.
QByteArray picture() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class Loader : public EngineTest {
protected:
    // Members are built before this body runs, so the scratch folder already has its path here.
    Loader() { Runtime::install<Package>(disk.path() + "/package", disk.path() + "/overlay"); }

    void start(const LoaderOptions& options) {
        DataLoader::load(options, lifetime,
                         [this](const DataLoaderResponse& response) { answers.push_back(response); });
    }

    // Earlier answers are cleared so that exactly one is expected for this load. The clock is
    // advanced by zero because answers can be due later than the call itself. If none came, at(0)
    // throws instead of reading past the end.
    DataLoaderResponse load(const LoaderOptions& options) {
        answers.clear();
        start(options);
        clock.advance(0ms);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    ScratchFolder disk;
    FakeHttp& http = FakeHttp::install();
    LogCapture log;
    std::vector<DataLoaderResponse> answers;
};

TEST_F(Loader, AnEndpointGetsItsRequestAsJsonTextAndTheTime) {
    http.route(SITE, FakeHttp::envelope({{"items", 3}}));

    const auto response = load(LoaderOptions::endpoint(SITE + "a.mas", {{"name", "a+b &c"}}));

    // The plus must travel as %2B and the ampersand as %26; left bare, they could be read as a
    // space and as the start of another variable. The v variable is the clock's current time in
    // milliseconds.
    EXPECT_EQ(http.last().request.url,
              SITE + "a.mas?data=%7B%22name%22%3A%22a%2Bb%20%26c%22%7D&v=" + QString::number(clock.epochMs()));
    EXPECT_EQ(response.content()["items"].integer(), 3);
}

TEST_F(Loader, ParametersBecomeVariablesUnlessThereIsARawBody) {
    const QJsonObject params{{"count", 2}, {"name", "x"}, {"none", QJsonValue()}};
    // The address already has a query, so the variables continue it with an ampersand. A JSON null
    // is sent as the word null.
    EXPECT_EQ(LoaderOptions(SITE + "?a=1", params, ResponseType::Text).fullRequestUrl(),
              SITE + "?a=1&count=2&name=x&none=null");
    EXPECT_EQ(LoaderOptions(SITE, params, ResponseType::Text, UniqueUrl::No, "POST").urlRequest().body,
              "count=2&name=x&none=null");

    // With bodyData present the name parameter is dropped altogether, and even UniqueUrl::Yes
    // leaves the address as it was.
    const HttpRequest raw =
        LoaderOptions(SITE, {{"bodyData", "a b"}, {"name", "x"}}, ResponseType::Text, UniqueUrl::Yes, "PUT")
            .urlRequest();
    EXPECT_EQ(raw.url, SITE);
    EXPECT_EQ(raw.body, "a b");
}

TEST_F(Loader, AnEmptyAddressFailsAtOnceAndAFileAnswersLater) {
    // The file starts with a UTF-8 byte order mark, which must not appear in the text.
    disk.write("package/a.txt", "\xEF\xBB\xBF牛");
    start({"", ResponseType::Json, UniqueUrl::Yes});
    // The query is not part of the file name: this finds a.txt.
    start({"a.txt?v=598", ResponseType::Text});
    // Only the empty address has answered by now, since the clock has not moved. The assertion
    // also guards the index below.
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].error, "url is empty or null");

    clock.advance(0ms);
    EXPECT_EQ(answers.at(1).text, "牛");
}

TEST_F(Loader, TheOverlayTakesThePlaceOfThePackagesFile) {
    disk.write("package/a/b.xml", R"(<a><b from="package"/></a>)");
    // The c element stands before b, so the lookup has to go by name, and the escaped ampersand
    // must come out decoded.
    disk.write("overlay/a/b.xml", R"(<a><c/><b from="overlay &amp; co"/></a>)");

    EXPECT_EQ(load({"a/b.xml", ResponseType::Xml}).xml.child("b")->attribute("from"), "overlay & co");
    EXPECT_THAT(load({"a/c.xml", ResponseType::Xml}).error.toStdString(), HasSubstr("a/c.xml"));
}

TEST_F(Loader, ALargeFileComesWholeFromThePackageOrTheOverlay) {
    // The closing marker shows whether the tail of the 300,003 bytes arrived. The overlay's copy
    // has a prefix as well, so the two sources cannot be confused.
    const QByteArray atlas = QByteArray(300'000, 'p') + "end";
    disk.write("package/a.png", atlas);
    disk.write("package/b.png", atlas);
    disk.write("overlay/b.png", "overlay" + atlas);

    EXPECT_EQ(load({"a.png?v=1", ResponseType::Binary}).bytes, atlas);
    EXPECT_EQ(load({"b.png", ResponseType::Binary}).bytes, "overlay" + atlas);
}

TEST_F(Loader, NoAddressLeavesThePackage) {
    disk.write("outside.txt", "private");
    disk.write("package/a/b.txt", "b");

    // These try to climb out with parent steps, also from inside a folder and with backslashes,
    // and by absolute path and file address. The plain "a" is a folder that exists, because
    // a/b.txt was written into it, and must fail as well.
    for (const QString& address : QStringList{"../outside.txt", "a/../../outside.txt", "..\\outside.txt", "a",
                                              disk.path() + "/outside.txt", "file://" + disk.path() + "/outside.txt"})
        EXPECT_TRUE(load({address, ResponseType::Text}).failed()) << address.toStdString();
    // A movie is refused from a web address before a request is made, as the empty request list
    // below shows.
    EXPECT_TRUE(load({SITE + "fonts", ResponseType::Movie}).failed());
    EXPECT_THAT(http.requests(), IsEmpty());
}

TEST_F(Loader, DamagedDataIsAnErrorWhateverTheDebugSwitchSays) {
    // Besides empty, foreign and truncated data, two cases nest 100,000 levels deep, which must
    // end in an error and not exhaust the stack.
    const std::pair<ResponseType, QByteArray> cases[] = {
        {ResponseType::Json, ""},
        {ResponseType::Json, "<html>"},
        {ResponseType::Json, QByteArray(100'000, '[')},
        {ResponseType::Xml, ""},
        {ResponseType::Xml, "<a><b></a>"},
        {ResponseType::Xml, "<a/><b/>"},
        {ResponseType::Xml, QByteArray("<a>").repeated(100'000)},
        {ResponseType::Image, picture().first(20)},
    };
    // The switch is turned on by the loop's step, so the first round runs with it off and the
    // second with it on.
    for (int round = 0; round < 2; ++round, Debug::turnOn()) {
        for (const auto& [type, body] : cases) {
            http.route(SITE, FakeHttp::body(body));
            EXPECT_THAT(load({SITE, type}).error.toStdString(), HasSubstr("----- DataLoader::onLoaded ERROR "));
        }
    }
}

TEST_F(Loader, AnImageIsFetchedOnceAndThenAnsweredAtOnce) {
    std::vector<double> fractions;
    // The first request is still open when the second load asks for the same address, so both have
    // to share it.
    start({SITE, ResponseType::Image});
    DataLoader::load(
        {SITE, ResponseType::Image}, lifetime, [&](const auto& response) { answers.push_back(response); },
        [&](double fraction) { fractions.push_back(fraction); });
    http.last().onProgress(1, 4);
    // A total of -1 must not be turned into a fraction; the list below holds 1 of 4 as 0.25 and
    // then the final 1.
    http.last().onProgress(1, -1);
    http.last().answer(FakeHttp::body(picture()));
    start({SITE, ResponseType::Image});

    EXPECT_EQ(http.requests().size(), 1U);
    EXPECT_THAT(fractions, ElementsAre(0.25, 1));
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0].image.size(), QSize(3, 2));
    // Equal cache keys mean that both answers share the same image data, so the picture was not
    // decoded a second time.
    EXPECT_EQ(answers[2].image.cacheKey(), answers[0].image.cacheKey());

    // Passing false hands the image out and removes it from the store, so the next lookup finds
    // nothing. Swapping these lines would change both results.
    EXPECT_FALSE(DataLoader::getBitmapByUrl(SITE, false).isNull());
    EXPECT_TRUE(DataLoader::getBitmapByUrl(SITE).isNull());
}

TEST_F(Loader, AFailedImageCanBeAskedForAgainFromItsOwnCallback) {
    // The failed load must be off the books before its callback runs; otherwise the new start
    // would join a load that has already ended. The two calls of last() below therefore reach
    // different exchanges.
    DataLoader::load({SITE, ResponseType::Image}, lifetime,
                     [this](const auto&) { start({SITE, ResponseType::Image}); });
    http.last().answer(FakeHttp::failure());
    http.last().answer(FakeHttp::body(picture()));

    EXPECT_FALSE(answers.at(0).failed());
}

TEST_F(Loader, NobodyIsCalledAfterTheLifetimeEndsOrTheLoadIsStopped) {
    start({SITE + "text", ResponseType::Text});
    // Ending the lifetime silences the first load only. The second uses the same lifetime
    // afterwards and is silenced by unloadAndStop instead.
    lifetime.end();
    start({SITE + "image", ResponseType::Image});
    DataLoader::unloadAndStop(SITE + "image");

    for (const auto& exchange : http.requests())
        exchange.answer(FakeHttp::body(picture()));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Loader, AnImageBecomesATextureOnce) {
    start({SITE, ResponseType::Image});
    http.last().answer(FakeHttp::body(picture()));

    const TexturePtr texture = DataLoader::getTextureByUrl(SITE);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), QSizeF(3, 2));
    // The second lookup returns the same texture object, and an address that was not loaded gives
    // null.
    EXPECT_EQ(DataLoader::getTextureByUrl(SITE), texture);
    EXPECT_FALSE(DataLoader::getTextureByUrl(SITE + "other"));
}

TEST_F(Loader, ACallbackThatThrowsHearsOfItUnlessTheDebugSwitchIsOn) {
    QStringList heard;
    const auto throwing = [&heard](const DataLoaderResponse& response) {
        // The first 32 characters are enough to tell the messages apart and cut off the part that
        // varies.
        heard << response.error.left(32);
        throw Error("unexpected");
    };
    DataLoader::load({SITE, ResponseType::Text}, lifetime, throwing);
    http.last().answer(FakeHttp::body("text"));
    // The callback gets the good response, throws, and is called once more with its own exception
    // as the error. It throws again then, and no third call follows.
    EXPECT_THAT(heard, ElementsAre("", "----- DataLoader::onLoaded ERROR"));

    heard.clear();
    DataLoader::load({"", ResponseType::Text}, lifetime, throwing);
    // The empty address is answered inside load itself, so the second message carries that
    // method's name.
    EXPECT_THAT(heard, ElementsAre("url is empty or null", "----- DataLoader::load failed fo"));

    heard.clear();
    Debug::turnOn();
    disk.write("package/a.bin", "movie");
    DataLoader::load({"a.bin", ResponseType::Movie}, lifetime, throwing);
    clock.advance(0ms);
    EXPECT_THAT(heard, ElementsAre(""));
    // The load stayed registered with what it received, and answers at once.
    EXPECT_EQ(load({"a.bin", ResponseType::Movie}).bytes, "movie");
    // With the switch on, the exception leaves load and reaches the caller.
    EXPECT_THROW(DataLoader::load({"", ResponseType::Text}, lifetime, throwing), Error);
}

TEST_F(Loader, AProgressCallbackThatThrowsAbandonsTheLoad) {
    DataLoader::load(
        {SITE, ResponseType::Image}, lifetime, [this](const auto& response) { answers.push_back(response); },
        [](double) { throw Error("unexpected"); });
    // The exception ends the load with its message as the single answer. The picture that arrives
    // afterwards is ignored and not stored.
    http.last().onProgress(1, 4);
    http.last().answer(FakeHttp::body(picture()));

    ASSERT_EQ(answers.size(), 1U);
    EXPECT_THAT(answers[0].error.toStdString(), HasSubstr("----- DataLoader::onProgress ERROR unexpected"));
    EXPECT_TRUE(DataLoader::getBitmapByUrl(SITE).isNull());
}

TEST_F(Loader, NeitherTheLogNorAnErrorHoldsASecret) {
    Debug::turnOn();
    // The failing server echoes the full address in its reply, so the value would end up in the
    // error unless it is masked.
    http.route(SITE, [](const auto& exchange) { return HttpReply{"HTTP status 500", exchange.request.url.toUtf8()}; });

    // "flag" does not sound like a secret, yet its value has to stay out of the error and the log
    // just the same.
    for (const char* name : {"password", "accessToken", "secretKey", "flag"}) {
        const auto response = load(LoaderOptions::endpoint(SITE + "a;jsessionid=hush", {{name, "hush"}}));
        EXPECT_THAT(response.error.toStdString(), AllOf(HasSubstr("500"), Not(HasSubstr("hush"))));
    }
    EXPECT_THAT(log.lines.first().toStdString(), EndsWith("load json from https://site.example/a;jsessionid=***"));
    EXPECT_THAT(log.text(), Not(HasSubstr("hush")));
}

} // namespace
} // namespace vx

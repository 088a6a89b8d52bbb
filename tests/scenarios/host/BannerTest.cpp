/*
 * Drives the rotating banner through the host's call, against a fake HTTP server that holds the
 * configuration and the pictures. The fixture starts the client and routes a JPEG for the
 * pictures; a test may override or hold a route before it opens the banner, and then moves the
 * clock by picture periods. The lit dot and the addresses asked for tell how far the show has
 * come. The advertising test needs no screen and asks the playlist directly.
 */
#include "app/Preloader.h"
#include "app/banner/MobileBanner.h"
#include "support/Pictures.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Banner : public Scenario {
protected:
    static constexpr Seconds ONE_PICTURE = 8.2s;

    Banner() {
        start();
        server.http.route(".jpg", FakeHttp::body(pictureFile({1600, 400}, "JPEG")));
    }

    // The route must stand before the host's call, which fetches the configuration. Advancing by
    // nothing lets the answers that are already due arrive, so a test can look at the first
    // picture straight away.
    void open(const QJsonObject& config, const QString& domain = "promo.example") {
        server.http.route("config.json", FakeHttp::json(QJsonObject{{"BannerConfig", config}}));
        host().LoadMobileBanner(domain, 8080, "http://");
        advance(0ms);
    }

    QStringList picturesAskedFor() const {
        QStringList addresses;
        for (const auto& exchange : server.http.requests(".jpg"))
            addresses << exchange.request.url;
        return addresses;
    }

    // Gives the index of the first lit dot. If none is lit, the result is the number of dots,
    // which matches no valid index.
    static std::ptrdiff_t litDot() {
        const auto dots = viewsOf<BannerDot>();
        return std::ranges::find_if(dots, &BannerDot::isOn) - dots.begin();
    }
};

TEST_F(Banner, NumberedPicturesRunDownwardsAndAreLoadedOnce) {
    open({{"numberofimage", 3}});
    // The background is widened by one unit on each side, so rounding in the scaled picture does
    // not fail the check.
    EXPECT_TRUE(find("bg").boundsIn(stage()).adjusted(-1, -1, 1, 1).contains(find("picture").boundsIn(stage())));
    // Three pictures start with 3.jpg at dot 0, then come 2.jpg and 1.jpg, and the fourth step is
    // back at dot 0. The second round asks for nothing, hence three addresses after five steps.
    for (const int dot : {0, 1, 2, 0, 1}) {
        EXPECT_EQ(litDot(), dot);
        advance(ONE_PICTURE);
    }
    EXPECT_THAT(picturesAskedFor(), ElementsAre("http://promo.example/_static/assets/banner/en/3.jpg?v=595",
                                                hasText("/2.jpg"), hasText("/1.jpg")));
}

TEST_F(Banner, APictureKeepsItsOwnSizeInTheMiddleAndNumberedDotsStandHalfAPitchRight) {
    server.http.route(".jpg", FakeHttp::body(pictureFile({120, 60}, "JPEG")));
    open({{"numberofimage", 2}});
    const QRectF room = find("bg").boundsIn(stage());
    const QRectF shown = find("picture").boundsIn(stage());
    // Both widths are in stage units, so the stage's scale cancels out and the ratio can be
    // compared with 120 over the background's width in the layout.
    EXPECT_NEAR(shown.width() / room.width(), 120 / find<UISprite>("bg").layoutSize().width(), 1e-9);
    EXPECT_NEAR((shown.center() - room.center()).manhattanLength(), 0, 1e-9);

    const auto dotsAt = [] {
        std::vector<double> lefts;
        for (const BannerDot* dot : viewsOf<BannerDot>())
            lefts.push_back(dot->x() - find<UISprite>("mcDot").layoutSize().width() / 2);
        return lefts;
    };
    // The pitch is 30. Two numbered dots stand at -15 and 15, two named ones at -30 and 0, which
    // is half a pitch further left.
    EXPECT_THAT(dotsAt(), ElementsAre(-15, 15));
    open({{"loadBanner", QJsonArray{"a", "b"}}});
    EXPECT_THAT(dotsAt(), ElementsAre(-30, 0));
}

TEST_F(Banner, NamesReplaceTheNumbersAndCannotLeaveTheFolderAndThisMachineKeepsItsPort) {
    open({{"numberofimage", 3}, {"loadBanner", QJsonArray{"spring", "../x?y"}}}, "127.0.0.1");
    advance(3 * ONE_PICTURE);
    // Two names make two pictures in spite of numberofimage, so three periods bring no third
    // request. The slash and the question mark are percent-encoded and stay part of the file name.
    // The port 8080 appears here, while the address for the other domain leaves it out.
    EXPECT_THAT(picturesAskedFor(),
                ElementsAre("http://127.0.0.1:8080/assets/banner/en/spring.jpg?v=595", hasText("/en/..%2Fx%3Fy.jpg")));
}

TEST_F(Banner, OnePictureStaysWithoutDotsAndTheirNumberIsBounded) {
    open({{"numberofimage", 1}});
    // This is just short of the 8.2 s period, and a lone picture must still be fully opaque.
    advance(7.9s);
    EXPECT_EQ(find("picture").alpha(), 1);
    EXPECT_THAT(viewsOf<BannerDot>(), IsEmpty());

    open({{"numberofimage", 2'000'000'000}});
    EXPECT_EQ(viewsOf<BannerDot>().size(), BannerPlaylist::MAX_PICTURES);
}

TEST_F(Banner, ATappedDotOverrulesTheFadeAndTheLoadUnderWay) {
    // The tap on dot1 asks for 3.jpg, whose answer is held back, and the tap on dot2 overrules it.
    // When 3.jpg arrives 5 s later it must not take the screen. The period counts from the last
    // tap: 5 s and 3.2 s make 8.2 s, and dot 3 follows.
    server.http.hold("/3.jpg");
    open({{"numberofimage", 4}});
    advance(4s);
    tap("dot1");
    tap("dot2");
    advance(5s);
    server.http.last("/3.jpg").answer(FakeHttp::body(pictureFile({10, 10}, "JPEG")));
    EXPECT_EQ(litDot(), 2);
    advance(3.2s);
    EXPECT_EQ(litDot(), 3);
}

TEST_F(Banner, AMissingPictureStopsTheShowAtTheOneBefore) {
    server.http.route("/1.jpg", FakeHttp::failure());
    open({{"numberofimage", 2}});
    advance(3 * ONE_PICTURE);
    EXPECT_EQ(find("picture").alpha(), 1);
    // Three periods bring one request for each of the two pictures, so the missing one is not
    // asked for again.
    EXPECT_EQ(picturesAskedFor().size(), 2);
}

TEST_F(Banner, ShowsNothingWithoutItsFirstPictureAndCanBeAskedForAgain) {
    // With two pictures the show begins at 2.jpg, so this failure hits the first one and the
    // banner goes away.
    server.http.route("/2.jpg", FakeHttp::failure());
    open({{"numberofimage", 2}});
    EXPECT_THAT(viewsOf<MobileBanner>(), IsEmpty());
    EXPECT_TRUE(canTap("loginButton"));

    open({{"numberofimage", 1}});
    EXPECT_TRUE(isShown("picture"));
}

TEST_F(Banner, ClosingByItsButtonOrEscapeEndsTheShowAndFreesTheScreen) {
    const std::function<void()> closings[] = {[this] { tap("btnClose"); }, [this] { pressKey(Qt::Key_Escape); }};
    for (const auto& close : closings) {
        open({{"numberofimage", 3}});
        EXPECT_FALSE(canTap("loginButton"));
        close();
        // A show that went on after closing would ask for its second picture within this time.
        advance(2 * ONE_PICTURE);
        EXPECT_TRUE(canTap("loginButton"));
        EXPECT_EQ(picturesAskedFor().size(), 1) << "only the first picture, which the second show has at hand";
    }
}

TEST_F(Banner, AdvertisingShowsOnlyAdverts) {
    const BannerRequest request{.bannerURL = "ads", .isAdvertising = true};
    const auto playlist = [&](const QJsonArray& adverts) {
        const QJsonObject config{{"numberofimage", 3}, {"loadBanner", QJsonArray{"a"}}, {"loadAdvertising", adverts}};
        return BannerPlaylist(request, QJsonObject{{"BannerConfig", config}});
    };
    // Without adverts the playlist is empty and does not fall back on the names or the number.
    // Indexes count from 0, so 1 is the second advert.
    EXPECT_EQ(playlist({}).size(), 0);
    EXPECT_THAT(playlist({"x", "y"}).pictureAddress(1), hasText("ads/y.jpg"));
}

} // namespace
} // namespace vx

#include "client/config/GameSetting.h"
#include "client/session/Director.h"
#include "client/session/ILobby.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class News : public Scenario {
protected:
    News() { logIn(); }

    void announce() {
        const QJsonObject cup{{"title", "Cup"}, {"content", "At <b>8</b>.\r\nGood luck"}};
        const QJsonObject lists{{"NORMAL", QJsonArray{cup}}, {"SYSTEM", QJsonArray{QJsonObject{{"content", "Hello"}}}}};
        server.send("announcementMessage", QJsonObject{{"announcementMap", lists}});
    }

    double distanceInOneSecond() {
        const double start = find("news/message").x();
        advance(1s);
        return start - find("news/message").x();
    }
};

TEST_F(News, AnnouncementsPassOnOneLineInTurnAndATapShowsThemWhole) {
    announce();
    EXPECT_EQ(textOf("news"), "Hello");
    advanceUntil([] { return textOf("news") == "Cup: At <b>8</b>.Good luck"; });
    advanceUntil([] { return textOf("news") == "Hello"; }, 20s);
    EXPECT_LT(find("news").boundsIn(stage()).right(), find("bonusWalletMoneyLabel").boundsIn(stage()).left());

    tap("news");
    EXPECT_THAT(dialogs(), ElementsAre("•  Hello\n\n•  Cup: At <b>8</b>.\r\nGood luck"));
}

TEST_F(News, TheTickerRestsWhileAFormOrAnotherScreenCoversTheLobby) {
    announce();
    Runtime::get<ILobby>().animateNewsIfVisible(false);
    EXPECT_EQ(distanceInOneSecond(), 0);

    const auto cover = make<Screen>();
    Director::instance().push(*cover);
    const int listeners = clock.pendingCount();
    Runtime::get<ILobby>().animateNewsIfVisible(true);
    EXPECT_EQ(clock.pendingCount(), listeners);
    Director::instance().remove(*cover);
    EXPECT_NEAR(distanceInOneSecond(), 50, 1.5);
}

TEST_F(News, ATesterIsShownNone) {
    GameSetting::Obj().FOR_TESTER = true;
    announce();
    EXPECT_FALSE(isShown("news"));
}

class StartNotices : public Scenario {
protected:
    StartNotices() { logIn(); }

    void notify(int id, const QString& name, int seconds) {
        server.send("tournamentNotice",
                    QJsonObject{{"tourId", id}, {"tourName", name}, {"tourNoticeCountDownSec", seconds}});
    }
};

TEST_F(StartNotices, OnlyTheSoonestCountsDownAndMinutesStandStill) {
    EXPECT_FALSE(isShown("notice"));
    notify(1, "Jade", 30);
    notify(2, "{time}", 125);
    notify(3, "Gold", 5);
    advance(5s);
    EXPECT_EQ(textOf("notice"), "Gold starts in 0 seconds.");
    advance(1s);
    EXPECT_EQ(textOf("notice"), "Jade starts in 30 seconds.");
    advance(100s);
    EXPECT_EQ(textOf("notice"), "{time} starts in 2 minutes.");
}

TEST_F(StartNotices, ClosedOnesReturnWithTheNextNoticeWhichReplacesItsTournaments) {
    notify(1, "Jade", 120);
    notify(2, "Gold", 300);
    tap("notice/closeButton");
    tap("notice/closeButton");
    EXPECT_FALSE(isShown("notice"));

    notify(2, "Gold", 240);
    EXPECT_EQ(textOf("notice"), "Jade starts in 2 minutes.");
    tap("notice/closeButton");
    EXPECT_EQ(textOf("notice"), "Gold starts in 4 minutes.");
    tap("notice/closeButton");
    EXPECT_FALSE(isShown("notice"));
}

} // namespace
} // namespace vx

/*
 * Covers the news ticker and the notices that announce the start of a tournament. The server's
 * messages fill them, the clock moves them on, and the tests read their text and their place on
 * the stage. The place matters because both share the lobby with the wallet, the turn notices and
 * the table list. StartNoticeWords repeats one test for each listed language.
 */
#include "client/config/GameSetting.h"
#include "client/session/Director.h"
#include "client/session/ILobby.h"
#include "screens/lobby/UILobbyScreen.h"
#include "screens/lobby/list/LobbyTableRow.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/RoomSamples.h"

namespace vx {
namespace {

using namespace testing;

class News : public Scenario {
protected:
    News() { logIn(); }

    // The SYSTEM entry has no title and is shown before the NORMAL one.
    void announce() {
        const QJsonObject cup{{"title", "Cup"}, {"content", "At <b>8</b>.\r\nGood luck"}};
        const QJsonObject lists{{"NORMAL", QJsonArray{cup}}, {"SYSTEM", QJsonArray{QJsonObject{{"content", "Hello"}}}}};
        server.send("announcementMessage", QJsonObject{{"announcementMap", lists}});
    }

    // The text runs to the left, so x falls and the distance is positive.
    double distanceInOneSecond() {
        const double start = find("news/message").x();
        advance(1s);
        return start - find("news/message").x();
    }
};

TEST_F(News, AnnouncementsPassOnOneLineInTurnAndATapShowsThemWhole) {
    announce();
    EXPECT_EQ(textOf("news"), "Hello");
    // The ticker joins title and content with a colon and drops the line break, while the dialog
    // below keeps it; tags stay plain text in both.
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
    // The lobby is covered, so this call may add nothing to the clock; the ticker starts by itself
    // once the cover is removed.
    Runtime::get<ILobby>().animateNewsIfVisible(true);
    EXPECT_EQ(clock.pendingCount(), listeners);
    Director::instance().remove(*cover);
    EXPECT_NEAR(distanceInOneSecond(), 50, 1.5);
}

TEST_F(News, TurnNoticesLieBesideTheTickerAndUnderAnAlertsDimming) {
    NiuniuScript table(*this);
    table.seatPlayer();
    table.startHand();
    // The hand goes on at the table while the lobby is in front, so the turn notice has to appear
    // here.
    Director::instance().SwapScreen(UILobbyScreen::Obj());
    announce();
    ASSERT_TRUE(canTap("turnNotice"));
    EXPECT_FALSE(find("turnNotice").boundsIn(stage()).intersects(find("news").boundsIn(stage())));

    tap("news");
    ASSERT_THAT(dialogs(), SizeIs(1));
    EXPECT_FALSE(canTap("turnNotice"));
    tap("okButton");
    EXPECT_TRUE(canTap("turnNotice"));
}

TEST_F(News, ATesterIsShownNone) {
    GameSetting::Obj().FOR_TESTER = true;
    announce();
    EXPECT_FALSE(isShown("news"));
}

class StartNotices : public Scenario {
protected:
    /// With the tournament room, and the player registered for tournament 1.
    explicit StartNotices(bool withTournamentRoom = false) {
        // These values must stand before logIn, and a derived class has no chance to set them
        // before this constructor runs, hence the parameter.
        if (withTournamentRoom) {
            options.deployment = {{"showTournamentRoom", true}};
            playerInfo["registeredTourInfos"] = QJsonArray{QJsonObject{{"tourId", 1}}};
        }
        logIn();
    }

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
    // After 5 seconds Gold is at 0 and still shown; one second later Jade takes its place with its
    // full 30, because a waiting notice does not count down.
    advance(5s);
    EXPECT_EQ(textOf("notice"), "Gold starts in 0\u00A0seconds.");
    advance(1s);
    EXPECT_EQ(textOf("notice"), "Jade starts in 30\u00A0seconds.");
    // Jade has run out by now, and 125 seconds read as 2 minutes however long they have been
    // shown. The braces in the name are not taken for a placeholder.
    advance(100s);
    EXPECT_EQ(textOf("notice"), "{time} starts in 2\u00A0minutes.");
}

TEST_F(StartNotices, ClosedOnesReturnWithTheNextNoticeWhichReplacesItsTournaments) {
    notify(1, "Jade", 120);
    notify(2, "Gold", 300);
    tap("notice/closeButton");
    tap("notice/closeButton");
    EXPECT_FALSE(isShown("notice"));

    // The new notice also brings back the closed one of tournament 1, and it takes the place of
    // Gold's 300 seconds, so Gold comes up once, with 240 / 60 = 4 minutes.
    notify(2, "Gold", 240);
    EXPECT_EQ(textOf("notice"), "Jade starts in 2\u00A0minutes.");
    tap("notice/closeButton");
    EXPECT_EQ(textOf("notice"), "Gold starts in 4\u00A0minutes.");
    tap("notice/closeButton");
    EXPECT_FALSE(isShown("notice"));
}

TEST_F(StartNotices, LieClearOfTheTopBarsWalletNewsAndTurnNotices) {
    NiuniuScript table(*this);
    table.seatPlayer();
    table.startHand();
    Director::instance().SwapScreen(UILobbyScreen::Obj());
    const QJsonObject news{{"NORMAL", QJsonArray{QJsonObject{{"content", "Good luck"}}}}};
    server.send("announcementMessage", QJsonObject{{"announcementMap", news}});
    notify(1, "Jade", 30);

    const QRectF banner = find("notice").boundsIn(stage());
    for (const char* part : {"bonusWalletMoneyLabel", "cashLabel", "news", "turnNotice"})
        EXPECT_FALSE(banner.intersects(find(part).boundsIn(stage()))) << part;
    EXPECT_TRUE(canTap("notice/closeButton"));
}

/// The tournament's row in its room, and the tabs of the cash room, which the lobby had shown before.
class StartNoticeBesideTheList : public StartNotices {
protected:
    StartNoticeBesideTheList() : StartNotices(true) {}

    /// Each button, and each name of a row, that lies under the banner.
    static QStringList covered() {
        const QRectF banner = find("notice").boundsIn(stage());
        QStringList found;
        // Buttons named closeButton are left out, since the banner's own would otherwise be found
        // under it.
        for (const VxButton* button : viewsOf<VxButton>()) {
            if (button->name() != "closeButton" && button->boundsIn(stage()).intersects(banner))
                found << button->name();
        }
        for (const UILobbyTableRowBase* row : viewsOf<UILobbyTableRowBase>()) {
            // A row has two name labels, and a hidden one covers nothing, so only those shown
            // count.
            for (const UILabel* name : {row->tourName.get(), row->normalTableName.get()}) {
                if (name->isShown() && name->boundsIn(stage()).intersects(banner))
                    found << name->text();
            }
        }
        return found;
    }
};

TEST_F(StartNoticeBesideTheList, CoversNoControlAndNotTheRowItAnnounces) {
    tap("tournamentButton");
    // The row and the notice are for the same tournament, which starts in 90 seconds.
    server.send("tableListOut",
                samples::tableList({samples::listedTournament(1, "registering", clock.now().addSecs(90))}));
    advance(1s);
    notify(1, "Lantern Cup", 90);
    ASSERT_TRUE(isShown("notice"));
    EXPECT_THAT(covered(), IsEmpty());

    tap("cashGameButton");
    server.send("tableListOut", samples::tableList({samples::listedConfig({})}));
    advance(1s);
    EXPECT_THAT(covered(), IsEmpty());
    tap("realTableFilterBtn");
    tap("generalFilterBtn");

    // Without the banner the list takes its room again.
    const double tabsWithBanner = find("generalFilterBtn").boundsIn(stage()).top();
    tap("notice/closeButton");
    EXPECT_LT(find("generalFilterBtn").boundsIn(stage()).top(), tabsWithBanner);
}

using NoticeNames = Scenario;

TEST_F(NoticeNames, AreInThePlayersLanguageAsInTheTournamentList) {
    options.language = "km";
    // The notice carries the English name; the dictionary's enName matches it and its xxName is
    // what the banner shows.
    const QJsonObject name{{"enName", "Golden Ox Cup"}, {"xxName", "ពានគោមាស"}};
    server.http.route("gameNameDictionary.mas", FakeHttp::envelope({{"items", QJsonArray{name}}}));
    logIn();
    server.send("tournamentNotice",
                QJsonObject{{"tourId", 1}, {"tourName", "Golden Ox Cup"}, {"tourNoticeCountDownSec", 30}});
    EXPECT_EQ(textOf("notice"), "ពានគោមាស នឹងចាប់ផ្តើមក្នុងរយៈពេល 30\u00A0វិនាទី។");
}

// The texts that one language needs for a tournament called Gold: one and several minutes, one
// second, and 0 seconds as the end of the countdown. A no-break space or a word joiner in them
// keeps number and unit on one line.
struct NoticeWords {
    const char* language;
    const char* oneMinute;
    const char* twoMinutes;
    const char* oneSecond;
    const char* noSeconds;
};

class StartNoticeWords : public Scenario, public WithParamInterface<NoticeWords> {};

// The language code becomes part of each test's name, so a failure tells its language.
INSTANTIATE_TEST_SUITE_P(
    InEveryLanguage, StartNoticeWords,
    Values(NoticeWords{"en", "Gold starts in 1\u00A0minute.", "Gold starts in 2\u00A0minutes.",
                       "Gold starts in 1\u00A0second.", "Gold starts in 0\u00A0seconds."},
           NoticeWords{"id", "Gold dimulai dalam 1\u00A0menit.", "Gold dimulai dalam 2\u00A0menit.",
                       "Gold dimulai dalam 1\u00A0detik.", "Gold dimulai dalam 0\u00A0detik."},
           NoticeWords{"km", "Gold នឹងចាប់ផ្តើមក្នុងរយៈពេល 1\u00A0នាទី។", "Gold នឹងចាប់ផ្តើមក្នុងរយៈពេល 2\u00A0នាទី។",
                       "Gold នឹងចាប់ផ្តើមក្នុងរយៈពេល 1\u00A0វិនាទី។", "Gold នឹងចាប់ផ្តើមក្នុងរយៈពេល 0\u00A0វិនាទី។"},
           NoticeWords{"ko", "Gold 시작까지 1\u2060분 남았습니다.", "Gold 시작까지 2\u2060분 남았습니다.",
                       "Gold 시작까지 1\u2060초 남았습니다.", "Gold 시작까지 0\u2060초 남았습니다."},
           NoticeWords{"th", "Gold จะเริ่มในอีก 1\u00A0นาที", "Gold จะเริ่มในอีก 2\u00A0นาที", "Gold จะเริ่มในอีก 1\u00A0วินาที",
                       "Gold จะเริ่มในอีก 0\u00A0วินาที"},
           NoticeWords{"vi", "Gold sẽ bắt đầu sau 1\u00A0phút.", "Gold sẽ bắt đầu sau 2\u00A0phút.",
                       "Gold sẽ bắt đầu sau 1\u00A0giây.", "Gold sẽ bắt đầu sau 0\u00A0giây."},
           NoticeWords{"zh", "Gold 将在1\u2060分钟后开始。", "Gold 将在2\u2060分钟后开始。",
                       "Gold 将在1\u2060秒后开始。", "Gold 将在0\u2060秒后开始。"},
           NoticeWords{"ja", "Goldの開始まであと1\u2060分です。", "Goldの開始まであと2\u2060分です。",
                       "Goldの開始まであと1\u2060秒です。", "Goldの開始まであと0\u2060秒です。"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_P(StartNoticeWords, TellTheTimeInTheLanguagesOwnWords) {
    options.language = GetParam().language;
    logIn();
    const auto notify = [this](int seconds) {
        server.send("tournamentNotice",
                    QJsonObject{{"tourId", 1}, {"tourName", "Gold"}, {"tourNoticeCountDownSec", seconds}});
        return textOf("notice");
    };
    // Seconds beyond a full minute are dropped: 61 gives 1 minute and 179 gives 2, as 179 / 60 is
    // 2 with 59 left over. Each call replaces the notice before it, since the tournament is the
    // same.
    EXPECT_EQ(notify(61), GetParam().oneMinute);
    EXPECT_EQ(notify(179), GetParam().twoMinutes);
    EXPECT_EQ(notify(1), GetParam().oneSecond);
    // A text in seconds does count down, so one second turns 1 into 0.
    advance(1s);
    EXPECT_EQ(textOf("notice"), GetParam().noSeconds);
}

} // namespace
} // namespace vx

/*
 * Puts players on single seats and checks what a seat shows as actions, marks and time go by. The
 * action line falls back to the nickname after a while, and the standing shows one mark out of
 * several. At the player's own seat the state text, the clock and the glow live outside the seat,
 * in the table's status and tiles.
 */
#include "scenarios/solvarra/SolvarraViewTest.h"

namespace vx {

namespace {

class SolvarraSeat : public SolvarraViewTest {
protected:
    static QString line() { return textOf("seat2/nameOrActionLabel"); }
    static QString standing() { return textOf("seat2/finalStateDisplay"); }
};

TEST_F(SolvarraSeat, AnActionGivesWayToTheNicknameWhichIsNeverTranslated) {
    // The nickname is also the key of a translated word, so a lookup by mistake would show.
    SVSeat& seat = table->seat(2, "allin");
    EXPECT_EQ(line(), "ALLIN");
    seat.showStateMessage("check");
    advance(3s);
    // An action stays for 5 s. The one from 3 s earlier must not end this one after 2 s.
    seat.showStateMessage("bigblind");
    advance(4900ms);
    EXPECT_EQ(line(), "BIG BLIND");
    advance(200ms);
    EXPECT_EQ(line(), "ALLIN");
}

TEST_F(SolvarraSeat, TheStandingFollowsTheWeightiestMark) {
    SVSeat& seat = table->seat(2, "Hana");
    seat.showStateMessage("fold");
    EXPECT_EQ(line(), "HANA");
    EXPECT_EQ(standing(), text("fold").toUpper());
    EXPECT_TRUE(seat.filter());

    // The seat is now folded, away and disconnected at once, and the disconnection outweighs the
    // others. Its extra time counts down to 0 before the word appears.
    seat.seatData.setIsAway(true);
    seat.seatData.user->disconnect = true;
    seat.refreshData();
    seat.setDisconnectExtraTimeCountDown(3);
    advance(3s);
    EXPECT_THAT(standing(), hasText("0"));
    advance(1s);
    EXPECT_EQ(standing(), text("disconnected").toUpper());
    EXPECT_FALSE(seat.filter());
}

TEST_F(SolvarraSeat, AnotherPlayersClockRunsOutByItself) {
    table->seat(2, "Hana").startCountDown(10);
    advance(5050ms);
    EXPECT_NEAR(find<UITimeClip>("seat2/timeClip").currentFrame(), 45, 1);
    advance(5200ms);
    EXPECT_FALSE(isShown("seat2/timeClip"));
}

TEST_F(SolvarraSeat, ThePlayersLeavingTakesHisClockAndGlowAlong) {
    SVSeat& seat = table->seat(0, UserData::player());
    seat.showStateMessage("raise");
    seat.startCountDown(10);
    EXPECT_EQ(table->status.stateText(), "RAISE");
    EXPECT_TRUE(table->status.countDownProgress());
    seat.showStateMessage("win");
    EXPECT_TRUE(table->ownTiles->filter());

    seat.SetUser(nullptr);
    EXPECT_FALSE(table->status.countDownProgress());
    EXPECT_FALSE(table->ownTiles->filter());
}

TEST_F(SolvarraSeat, OnlyARevealedHandShowsAndItStaysOnTheStage) {
    for (const int place : {1, 3, 4}) {
        SVSeat& seat = table->seat(place, "Hana");
        seat.ShowNumberOfTiles(7);
        // One of seven hidden tiles goes; the seat still has tiles at hand, though none are shown.
        seat.otherTileHolder->removeTile(0);
        EXPECT_FALSE(seat.noTileAtHand());
        EXPECT_FALSE(seat.otherTileHolder->visible());

        seat.seatData.setIsMuck(place == 4);
        seat.showFinishedTile({{25, 11, 47, 11, 12, 13}});
        EXPECT_TRUE(QRectF(0, 0, 1024, 768).contains(seat.otherTileHolder->boundsIn(stage())));
        // The 47 was passed third and comes out last, because the revealed tiles are sorted. A
        // mucked hand lies face down.
        EXPECT_EQ(seat.otherTileHolder->holding().revealed.at(0).back(), place == 4 ? Tile::FACE_DOWN : 47);
    }
}

} // namespace

} // namespace vx

/*
 * Drives the action panel of a table directly and checks which buttons a turn offers, what they
 * show and what they send. A turn is set by chips, amount to call, lowest raise and sometimes a
 * pot. The slider, the step buttons and the max and pot shortcuts then all change one amount, read
 * back from the raise button. Moving that amount sends nothing; a request goes out when a choice
 * is tapped, and the next turn unlocks the panel again.
 */
#include "scenarios/solvarra/SolvarraViewTest.h"

namespace vx {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SolvarraActionPanel : public SolvarraViewTest {
protected:
    // The names come out in the order of this list, so expected strings have to follow it.
    static QStringList usableControls() {
        QStringList names;
        for (const QString name : {"check", "call", "bet", "fold", "raise", "max", "pot"}) {
            if (canTap(name + "Button"))
                names << name;
        }
        return names;
    }
    // The label has two lines, such as "40.00\nRaise", and the first is the amount.
    static QString raiseAmount() { return textOf("raiseButton").section('\n', 0, 0); }
};

TEST_F(SolvarraActionPanel, OffersWhatTheChipsAllow) {
    // Each row moves one limit. A pot of 101 against 100 chips takes the pot button away; 30 chips
    // below a lowest raise of 40 turn the raise into an all-in of 30.00; 15 chips cannot call 20;
    // a lowest raise equal to the call makes it a bet.
    const struct {
        double chips, toCall, lowestRaise, pot;
        QString controls, notice, lastButton, caption;
    } turns[] = {
        {150, 20, 40, 60, "call fold raise max pot", "Call / Fold / Raise", "raiseButton", "40.00\nRaise"},
        {100, 0, 20, 101, "check fold raise max", "Check / Fold / Raise", "raiseButton", "20.00\nRaise"},
        {30, 20, 40, 30, "call fold raise", "Call / Fold / All in", "raiseButton", "30.00\nAll in"},
        {15, 20, 40, 0, "fold raise", "Call / Fold / All in", "raiseButton", "15.00\nAll in"},
        {100, 20, 20, 50, "call bet fold", "Call / Fold / Raise", "betButton", "20.00\nBet"},
        {0, 0, 0, 0, "check fold raise", "Check / Fold", "raiseButton", "0.00\nAll in"},
    };
    for (const auto& turn : turns) {
        table->startTurn(turn.chips, turn.toCall, turn.lowestRaise, turn.pot);
        EXPECT_EQ(usableControls().join(' '), turn.controls);
        EXPECT_EQ(table->panel->actionText(), turn.notice);
        EXPECT_EQ(textOf(turn.lastButton), turn.caption);
    }
}

TEST_F(SolvarraActionPanel, TheRaiseButtonSendsWhatItShows) {
    table->startTurn(150, 20, 40, 62.5);
    // The amount already stands at the lowest raise, so minus leaves it there. Plus then adds a
    // tenth of the range: (150 - 40) / 10 = 11.
    tap("betMinusButton");
    EXPECT_EQ(raiseAmount(), "40.00");
    tap("betPlusButton");
    EXPECT_EQ(raiseAmount(), "51.00");
    tap("potButton");
    EXPECT_EQ(raiseAmount(), "62.50");
    EXPECT_NEAR(middleOf("potButton").y(), middleOf("betSliderThumb").y(), 0.01);
    tap("maxButton");
    EXPECT_EQ(textOf("raiseButton"), "150.00\nAll in");
    drag("betSliderThumb", {0, 400});
    EXPECT_EQ(raiseAmount(), "40.00");
    // The drag has left the thumb at the bottom, at 40.00. The track is 150 high, so 100 further
    // up adds 110 * 100 / 150 = 73.33.
    tapAt(middleOf("betSliderThumb") - QPointF(0, 100));
    EXPECT_EQ(raiseAmount(), "113.33");
    EXPECT_THAT(server.requests(), IsEmpty());

    tap("raiseButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("betIn", tableId, "113.33")));
}

class SolvarraAllIn : public SolvarraViewTest, public testing::WithParamInterface<const char*> {
protected:
    // The language has to be set before SetUp logs in, and the constructor runs first.
    SolvarraAllIn() { options.language = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, SolvarraAllIn,
                         testing::Values("en", "id", "km", "ko", "th", "vi", "zh", "ja"));

TEST_P(SolvarraAllIn, IsWrittenWholeOnTheSliderAndTheRaiseButton) {
    table->startTurn(150, 20, 40, 60);
    tap("maxButton");
    for (const char* button : {"maxButton", "raiseButton"}) {
        const TextField& label = *find<UILabel>(button).textField();
        EXPECT_FALSE(label.isElided()) << button << " shows " << label.text().toStdString();
    }
}

TEST_F(SolvarraActionPanel, TheTrackTakesTapsWithinAThumbsWidthOfItAlongItsLength) {
    table->startTurn(150, 20, 40);
    const auto& track = find<VxButton>("betSliderTrack");
    const QPointF top = track.parent()->localToGlobal(track.position());
    const double length = track.layoutSize().height();
    const double reach = find("betSliderThumb").width();
    // Offsets count from the track's top left corner, where the amount is 150. A quarter down
    // gives 150 - 110 / 4 = 122.50. The taps just beyond the reach or above the top leave the
    // lowest raise of 40.00.
    const struct {
        QPointF offset;
        QString amount;
    } taps[] = {
        {{reach - 2, length / 2}, "95.00"},
        {{2 - reach, length / 4}, "122.50"},
        {{-2 - reach, length / 2}, "40.00"},
        {{0, 2}, "148.53"},
        {{0, -4}, "40.00"},
    };
    for (const auto& [offset, amount] : taps) {
        table->startTurn(150, 20, 40);
        tapAt(top + offset);
        EXPECT_EQ(raiseAmount(), amount) << offset.x() << ", " << offset.y();
    }
}

TEST_F(SolvarraActionPanel, ASlowDragCrossesARangeOfFewCents) {
    table->startTurn(0.05, 0.01, 0.02);
    const QPointF start = press("betSliderThumb");
    // One pixel is worth 0.03 / 150 = 0.0002, far below a cent, so progress would be lost if each
    // move began from the rounded amount. All 100 together give 0.02 + 0.02 = 0.04.
    for (int travelled = 1; travelled <= 100; ++travelled)
        moveTo(start - QPointF(0, travelled));
    release();
    EXPECT_EQ(raiseAmount(), "0.04");
}

TEST_F(SolvarraActionPanel, AChoiceLocksTheOthersUntilTheNextTurn) {
    table->startTurn(150, 20, 40);
    tap("callButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("betIn", tableId, "20")));
    EXPECT_THAT(usableControls(), ElementsAre("call"));
    EXPECT_TRUE(isShown("TActionPanel/spinner"));

    table->startTurn(130, 10, 40);
    EXPECT_FALSE(isShown("TActionPanel/spinner"));
    tap("foldButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("foldIn", tableId)));
}

// With nothing to call, folding first asks for confirmation, and disabling the panel withdraws the
// question without sending a fold.
TEST_F(SolvarraActionPanel, AFreeFoldIsAskedAboutOnlyWhileTheTurnLasts) {
    table->startTurn(100, 0, 20);
    tap("foldButton");
    table->panel->setEnabled(false);
    EXPECT_FALSE(isShown("okButton"));
    EXPECT_THAT(server.requests(), IsEmpty());

    table->startTurn(100, 0, 20);
    tap("foldButton");
    tap("okButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("foldIn", tableId)));
}

} // namespace

} // namespace vx

/*
 * Puts single views on the top layer and checks what they draw, where their parts stand and when
 * they call back. Most tests call a view's methods directly instead of sending server messages,
 * and move the clock forward for whatever is animated. Seats and options work on the fixture's
 * gameData, which is filled from a listed table after the log-in. Cards and result animations are
 * taken with Get and given back with Dispose, so several tests check that nothing from an earlier
 * use remains.
 */
#include "client/protocol/GameScreenData.h"
#include "client/widgets/DisplayLayers.h"
#include "client/widgets/ViewSettings.h"
#include "screens/niuniu/GameGuide.h"
#include "screens/niuniu/NNGameOptionsForm.h"
#include "screens/niuniu/NNMessageForm.h"
#include "screens/niuniu/NNOtherTileBar.h"
#include "screens/niuniu/NNSeat.h"
#include "screens/niuniu/NNTileBar.h"
#include "screens/niuniu/SparkClips.h"
#include "screens/table/ResultAnimations.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each view by itself, on the real package.
class NiuniuViews : public Scenario {
protected:
    NiuniuViews() {
        logIn();
        gameData.initialise(BaseTableData::requireItem<RealTableData>("NIUNIU_normalTable_160_1"));
    }

    static Sprite& layer() { return DisplayLayers::Obj().topLayer(); }

    // The layer keeps the view alive once the local pointer is gone, so the reference holds as
    // long as the view stays there.
    template <typename View, typename... Args>
    static View& showInMiddle(Args&&... args) {
        const auto view = layer().add<View>(std::forward<Args>(args)...);
        view->setPosition(512, 384);
        return *view;
    }

    // The seat goes on reading the user it was given: tests change him afterwards and expect the
    // seat to follow. He must therefore outlive it.
    NNSeat& seatOf(UserData& user) {
        auto& seat = showInMiddle<NNSeat>(viewSettings("game_NiuNiu/TSeat"));
        seat.Initialise(0, gameData);
        seat.SetUser(&user);
        return seat;
    }

    static std::vector<int> valuesOf(const CardBar& bar) {
        std::vector<int> values;
        for (const auto& card : bar.tiles())
            values.push_back(card->value());
        return values;
    }

    GameScreenData gameData;
};

TEST_F(NiuniuViews, EachCodeShowsItsOwnCardAndAnyOtherTheBack) {
    const TextureAtlasPtr atlas = viewSettings("game_NiuNiu/niuniuCards", "niuniuCards").textureSource.atlas;
    // A code is suit times 100 plus rank, so 213 is suit 2, clubs, and rank 13, the king. Rank 14
    // does not exist and -1 has no suit, so both show the back.
    const std::pair<int, const char*> cases[]{{101, "card-diamond-a"}, {213, "card-club-k"}, {310, "card-heart-10"},
                                              {412, "card-spade-q"},   {114, "card-back"},   {-1, "card-back"}};
    for (const auto& [code, picture] : cases) {
        const auto card = NNTile::Get(code);
        EXPECT_EQ(card->texture(), atlas->getTexture(picture)) << code;
        NNTile::Dispose(card);
    }
}

TEST_F(NiuniuViews, TheOwnBarSortsADealtHandAndRaisesWhatIsTappedWhileItIsEnabled) {
    auto& bar = showInMiddle<NNTileBar>();
    bar.showTiles({{412, 105, 301, 213, 110}});
    // The whole code decides the order, so suit comes before rank: the ace 301 stands to the right
    // of the king 213.
    EXPECT_THAT(valuesOf(bar), ElementsAre(105, 110, 213, 301, 412));

    tap("card[4]");
    tap("card[1]");
    // The third tap falls on a disabled bar and must change nothing, so card 0 stays down.
    bar.setEnabled(false);
    tap("card[0]");
    advance(0.3s);
    // Raised cards are listed in the order of the taps, place 4 before place 1, and not from left
    // to right.
    EXPECT_THAT(bar.leftHandCardIds(), ElementsAre(412, 110));
    EXPECT_EQ(bar.tiles()[4]->y(), -15);
    EXPECT_EQ(bar.tiles()[0]->y(), 0);
}

TEST_F(NiuniuViews, ASplitKeepsItsOrderAndCardsBackFromThePoolHaveStoppedMoving) {
    auto& bar = showInMiddle<NNTileBar>();
    bar.showTiles({{301, 209, 110, 113, 212}});
    // The hint sets cards moving, and the next call replaces them at once. A card that kept its
    // old movement would have left its place by the end of the second that follows.
    bar.hintFindNiuNiuAndAutoSelectTiles();
    bar.showTiles({{301, 209, 110}, {113, 212}});
    advance(1s);
    EXPECT_THAT(valuesOf(bar), ElementsAre(301, 209, 110, 113, 212));
    EXPECT_THAT(bar.leftHandCardIds(), IsEmpty());
    for (int place = 0; place < 5; ++place) {
        // Cards stand 103.8 apart, and the last two are shifted by another 12: place 3 is at 311.4
        // + 12 = 323.4. The first three are raised by 12 instead.
        EXPECT_NEAR(bar.tiles()[place]->x(), place * 103.8 + (place < 3 ? 0 : 12), 1e-6);
        EXPECT_EQ(bar.tiles()[place]->y(), place < 3 ? -12 : 0);
    }
}

TEST_F(NiuniuViews, AMuckedHandIsSplitButShowsOnlyBacks) {
    auto& bar = showInMiddle<NNOtherTileBar>();
    bar.showFinishedTile({{301, 209, 110}, {113, 212}}, true);
    // An empty hand stands for one that is not shown. It follows an open one, so all five faces
    // have to turn back while the gap remains: the fourth card is at 85.5 + 13.5 = 99.
    bar.showFinishedTile({});
    EXPECT_EQ(valuesOf(bar), std::vector(5, Card::FACE_DOWN));
    EXPECT_EQ(bar.tiles()[3]->x(), 3 * 28.5 + 13.5);
}

TEST_F(NiuniuViews, TheFlagStandsJustInsideTheFramesLeftEdge) {
    UserData& user = UserData::GetUserById(7);
    user.currency = "THB";
    NNSeat& seat = seatOf(user);
    const DisplayObject& flag = *seat.childByName("flag");
    ASSERT_TRUE(flag.visible());
    EXPECT_NEAR(flag.bounds().left(), seat.childByName("insideFrame")->bounds().left() + 5, 0.01);
    // Dividing by the scale gives the height before scaling: a flag drawn 20 high at scale 0.5
    // counts as 40, which puts its centre at 35.
    EXPECT_NEAR(flag.bounds().center().y(), flag.height() / flag.scaleY() - 5, 0.01);
}

TEST_F(NiuniuViews, ASeatCountsDownALostConnectionAndThenShowsWhatElseIsTrue) {
    UserData& user = UserData::GetUserById(7);
    NNSeat& seat = seatOf(user);
    seat.showStateMessage("Win");
    EXPECT_EQ(textOf("finalStateDisplay"), text("win").toUpper());

    user.disconnect = true;
    seat.setDisconnectExtraTimeCountDown(2);
    // Counting from 2 shows 2, 1 and 0 for a second each. After that the word stays without a
    // number, since the user is still offline.
    for (const char* shown : {"OFFLINE\n2", "OFFLINE\n1", "OFFLINE\n0", "OFFLINE"}) {
        EXPECT_EQ(textOf("finalStateDisplay"), shown);
        advance(1s);
    }

    seat.setDisconnectExtraTimeCountDown(30);
    // The connection returns in the middle of the count. The next tick notices it, gives the timer
    // up and shows the result, which goes before the absence.
    user.disconnect = false;
    seat.seatData.setIsAway(true);
    advance(1s);
    EXPECT_EQ(textOf("finalStateDisplay"), text("win").toUpper());
    EXPECT_FALSE(seat.seatData.disconnectExtraTimeTimer.isInUse());
    // Only when the hand is forgotten does the absence behind the result come to light.
    seat.seatData.forgetHand();
    seat.refreshData();
    EXPECT_EQ(textOf("finalStateDisplay"), "SIT OUT");
}

TEST_F(NiuniuViews, BetsDoNotAddUpAndAreNeverTakenFromTheFormerOccupantsChips) {
    NNSeat& seat = seatOf(UserData::player());
    seat.setChips(1500);
    seat.placeChipOnTable(10);
    seat.placeChipOnTable(30);
    // The second bet replaces the first: 1,500 - 30 = 1,470, and not 1,460.
    EXPECT_EQ(textOf("balanceLabel"), "1,470.00");
    EXPECT_EQ(textOf("nameOrActionLabel"), "ANN");

    UserData& other = UserData::GetUserById(7);
    other.GetGameData(gameData.tableActorId())->chips = 80;
    seat.SetUser(&other);
    // The new occupant starts from his own 80, so 80 - 30 = 50. Neither the chips nor the bet of
    // the player before him may enter the sum.
    seat.placeChipOnTable(30);
    EXPECT_EQ(textOf("balanceLabel"), "50.00");
    EXPECT_FALSE(isShown("nameOrActionLabel"));
}

TEST_F(NiuniuViews, ABlinkCallsBackOnceUnlessItIsHidden) {
    NNSeat& seat = seatOf(UserData::player());
    int calls = 0;
    const Callback<> count(lifetime, [&calls] { ++calls; });
    // With no blinks to wait for, the callback runs within the call itself.
    seat.BlinkSnatching(0, 1s, count);
    EXPECT_EQ(calls, 1);

    // The second is the length of all the blinks together: nothing after 0.9 s, the call by 1.1 s.
    seat.BlinkSnatching(2, 1s, count);
    advance(0.9s);
    EXPECT_EQ(calls, 1);
    advance(0.2s);
    EXPECT_EQ(calls, 2);

    seat.BlinkSnatching(2, 1s, count);
    advance(0.6s);
    // Hiding the animation drops its callback as well, so the count stays at 2 long after the end
    // would have come.
    seat.hideSnatchinAnimation();
    advance(1s);
    EXPECT_EQ(calls, 2);
}

TEST_F(NiuniuViews, TheOptionsShowTheRealRequestEvenUnderAFinger) {
    TableOptions choices(gameData);
    gameData.gameMode = GameScreenData::MODE_PLAY;
    // During a hand, so that the wish waits for its end.
    gameData.gameStarted = true;
    const auto form = layer().add<NNGameOptionsForm>(choices);
    const auto& toggle = find<VxButton>("sitoutNextGameButton");
    press("sitoutNextGameButton");
    // Frame 0 means off and 1 on. Pressing alone asks for nothing, so the picture may change only
    // with the release, when the request is really set.
    EXPECT_EQ(toggle.currentFrame(), 0);
    release();
    EXPECT_TRUE(gameData.playerRequestSitOutNextGame);
    EXPECT_EQ(toggle.currentFrame(), 1);

    // A watcher has no hand to sit out and no seat to leave, so both buttons disappear.
    gameData.gameMode = GameScreenData::MODE_OBSERVE;
    choices.set(TableOptions::Toggle::SitOutNextGame, false);
    EXPECT_EQ(toggle.currentFrame(), 0);
    EXPECT_FALSE(isShown("sitoutNextGameButton") || isShown("standupButton"));

    int quits = 0;
    choices.quitAsked.connect(lifetime, [&quits] { ++quits; });
    tap("quitTableButton");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(form->isShown());
}

TEST_F(NiuniuViews, TheLogOpensAtItsNewestLinesAndReusesItsRows) {
    TableLog log(NNMessageForm::MAX_LINES);
    const auto form = make<NNMessageForm>(log);
    for (int line = 1; line <= 25; ++line)
        log.appendSystemMessage({}, QString::number(line));
    log.appendChatMessage("Bob", "hello");
    layer().addChild(form);
    const auto& window = find<ScrollWindow>("lines");
    // Of the 26 lines written, the first five are gone and 6 is the oldest left.
    EXPECT_EQ(textsIn("lines").front(), "6");
    EXPECT_NEAR(window.offset(), 500, 0.01);

    // Dragging down goes back to older lines: 500 - 120 = 380.
    drag("lines", {0, 120});
    EXPECT_NEAR(window.offset(), 380, 0.01);

    const auto oldest = window.content().childAt(0);
    log.appendSystemMessage("<b>Eve</b>", QString("word ").repeated(25));
    // The rows are brought up to date with the next frame. The oldest row is moved to the end and
    // filled anew, and the window jumps from 380 to the new line, past 500 because the long text
    // needs more height.
    clock.advanceFrames(1);
    EXPECT_EQ(window.content().children().back(), oldest);
    EXPECT_THAT(textOf(*oldest), hasText("<b>Eve</b> word"));
    EXPECT_NEAR(window.offset(), 550, 0.01);

    log.ClearAll();
    clock.advanceFrames(1);
    EXPECT_THAT(textsIn("lines"), IsEmpty());
    // With no lines there is nothing to scroll, so the thumb goes too.
    EXPECT_FALSE(isShown("messageThumb"));
}

TEST_F(NiuniuViews, EachResultEndsOnTimeAndIsSilentOnceDisposed) {
    const std::tuple<std::shared_ptr<ResultAnimation>, Seconds, int> cases[]{
        {UIYouWinNormalAnimation::Get(), 2.33s, 38},
        {UIYouLoseAnimation::Get(), 2.53s, 44},
        {UIYouWinNiuniuAnimation::Get(), 3.03s, 63}};
    for (const auto& [animation, length, frames] : cases) {
        int calls = 0;
        const Callback<> count(lifetime, [&calls] { ++calls; });
        layer().addChild(animation);
        animation->play(count);
        advance(length - 0.2s);
        // Disposed 0.2 s before its end, the first run must never call back. The count is checked
        // only during the second run and would show a late call from either.
        ResultAnimation::Dispose(animation);
        advance(1s);

        layer().addChild(animation);
        animation->play(count);
        advance(1s);
        // The run that was cut short must not leave its object faded for the next one.
        EXPECT_EQ(animation->alpha(), 1);
        EXPECT_EQ(find<MovieClip>("resultAnimation/sparks").numFrames(), frames);
        // Together with the second above this stops 0.05 s before the end, and the next step goes
        // 0.07 s past it. For 2.33 s these are 2.28 and 2.40.
        advance(length - 1.05s);
        EXPECT_EQ(calls, 0);
        advance(0.12s);
        EXPECT_EQ(calls, 1);
        ResultAnimation::Dispose(animation);
    }
    EXPECT_EQ(UIBullSparkClip::Get()->numFrames(), 24);
    EXPECT_EQ(UIBull2SparkBackClip::Get()->numFrames(), 38);
    EXPECT_EQ(UIBull2SparkFrontClip::Get()->numFrames(), 30);
}

TEST_F(NiuniuViews, TheGuidePagesBetweenItsEndsAndReopensAtTheFirstPage) {
    tap("gameRule");
    // The guide is a single shared object, so its place is noted here to show that closing and
    // reopening does not move it.
    const QPointF place = GameGuide::Obj().position();
    EXPECT_FALSE(isShown("leftArrow"));
    tap("rightArrow");
    EXPECT_EQ(textOf("p2"), text("basicrule5"));
    tap("rightArrow");
    // Two steps lead to the last page, where the right arrow goes just as the left one is missing
    // on the first.
    EXPECT_FALSE(isShown("rightArrow") || isShown("guide1"));
    EXPECT_THAT(textsIn("guide4"), testing::Contains("×3"));

    tap("UIGameRules/closeButton");
    tap("gameRule");
    EXPECT_EQ(textOf("UIGameRules/titleLabel"), text("basicrules"));
    EXPECT_EQ(GameGuide::Obj().position(), place);
}

TEST_F(NiuniuViews, TheGuidesArrowsLieInsideItsPanelAndOffItsText) {
    tap("gameRule");
    // The second page lies between the ends, so both arrows are shown and can be measured.
    tap("rightArrow");
    const QRectF panel = find("UIGameRules/bg").boundsIn(stage());
    const QRectF text = find("UIGameRules/reportBackground_body").boundsIn(stage());
    for (const char* arrow : {"leftArrow", "rightArrow"}) {
        const QRectF place = find(arrow).boundsIn(stage());
        EXPECT_TRUE(panel.contains(place)) << arrow;
        EXPECT_FALSE(text.intersects(place)) << arrow;
    }
}

} // namespace
} // namespace vx

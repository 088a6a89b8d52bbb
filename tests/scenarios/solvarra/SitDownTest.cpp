/*
 * Checks the buttons on empty seats: a tapped one carries a spinner, of which there is one for the
 * whole table. The first tests work on the buttons alone; the later ones log in and watch a
 * scripted table, where a tap leads to a request for the buy-in range.
 */
#include "client/config/Language.h"
#include "scenarios/solvarra/SolvarraViewTest.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {

namespace {

using testing::ElementsAre;

using SolvarraSitDown = SolvarraViewTest;

TEST_F(SolvarraSitDown, ATappedButtonCarriesTheSpinnerUntilItIsAnsweredOrGoes) {
    SitDownButtons& buttons = *table->sitDownButtons;
    tap("sit4");
    EXPECT_EQ(buttons.spinnerSeat(), 4);
    const DisplayObject& spinner = find("sitDownButtons/spinner");
    EXPECT_EQ(spinner.scaleX(), 1.4);
    EXPECT_EQ(spinner.position(), find("sit4").bounds().center());

    buttons.sitDownVisibility(3, false);
    // The first spinner is still waiting at seat 4, so this tap has to move it and not add a
    // second.
    tap("sit2");
    EXPECT_EQ(countOf("sitDownButtons/spinner"), 1);
    // News about the waiting seat ends the wait, even when its button stays visible.
    buttons.sitDownVisibility(2, true);
    EXPECT_FALSE(isShown("sitDownButtons/spinner"));

    tap("sit1");
    buttons.hideLoadingAnimation();
    EXPECT_FALSE(isShown("sitDownButtons/spinner"));
    tap("sit1");
    // Hiding the buttons also forgets the waiting seat.
    buttons.hideAll();
    EXPECT_FALSE(isShown("sitDownButtons/spinner") || isShown("sit0") || isShown("sit5"));
    EXPECT_EQ(buttons.spinnerSeat(), NO_SEAT);
}

class SolvarraSeatOffer : public Scenario {};

TEST_F(SolvarraSeatOffer, TheTableTakesTheSpinnerAwayWhenItAsksForTheBuyIn) {
    // The edition has to be chosen before logging in.
    options.deployment = SolvarraScript::EDITION;
    logIn();
    SolvarraScript table{*this};
    table.watch();
    tap("sit4");
    EXPECT_THAT(server.requests(), ElementsAre(request("requestBuyinRange", table.id)));
    EXPECT_FALSE(isShown("sitDownButtons/spinner"));
}

TEST_F(SolvarraSeatOffer, TheButtonsAreNumberedInTheTileGamesFace) {
    options.deployment = SolvarraScript::EDITION;
    logIn();
    SolvarraScript{*this}.watch();
    EXPECT_EQ(find<UILabel>("sit4").textField()->format().font, Language::VX_MAHJONG());
}

} // namespace

} // namespace vx

/*
 * Builds the views of a Solvarra table directly, with no scripted game behind them, and takes
 * pictures of them while players bet and discard, at the showdown and at the buy-in. The fixture
 * logs in and makes the views; each test then sets their state by hand and shoots. Nothing checks
 * that the state could arise in a real hand, so a test has to keep seats, stacks, pots and tiles
 * consistent itself.
 */
#include "client/protocol/TableMessages.h"
#include "screens/solvarra/SVBuyInForm.h"
#include "support/Screenshots.h"
#include "support/SolvarraViews.h"

namespace vx {

namespace {

class SolvarraViewScreenshots : public Screenshots {
protected:
    void SetUp() override {
        // The edition and the cash are set before the login, so that the login and the views made
        // after it already find them.
        options.deployment = {{"lobbyGame", "VTRX"}};
        playerInfo["cash"] = 5000;
        logIn();
        table = make<SolvarraViews>();
    }

    void seatEverybody() {
        // Only x is taken over from seat 1; the player's seat keeps its own y.
        table->seat(0, UserData::player()).setX(table->seats[1]->x());
        // Seat 0 is the player's, so the five names go to seats 1 to 5.
        for (int place = 1; const char* name : {"Somchai", "美玲", "Nguyen Van Minh Long", "Hana", "Budi77"})
            table->seat(place++, name);
        // Gives every seat a different amount, some with a fraction: seat 0 gets 1470, seat 1 gets
        // 3780.5 and seat 5 gets 13022.5.
        for (int place = 0; place < SEATS_PER_TABLE; ++place)
            table->seats[place]->setChips(1470 + 2310.5 * place);
        table->dealerFlags->showAt(2);
    }

    void discard(std::initializer_list<int> codes) {
        for (const int code : codes) {
            TileData tile;
            tile.value = code;
            table->pile->append(tile, SVDiscardPile::Arrival::AtOnce);
        }
    }

    std::shared_ptr<SolvarraViews> table;
};

TEST_F(SolvarraViewScreenshots, BettingAndDiscarding) {
    seatEverybody();
    table->ownTiles->showTiles({{11, 15, 21, 28, 35, 45, 51}});
    discard({41, 19, 23, 47, 31, 17, 46, 26, 39, 12});
    table->pots->RefreshPotValueAndShowPot(SolvarraViews::potInfo({{1240, {0, 1, 3, 4, 5}}, {86.5, {0, 1, 5}}}));
    // The bets start at seat 0, unlike the words below, which start at seat 1 and leave the
    // player's seat without one.
    for (int place = 0; const double bet : {20.0, 40.0, 0.35, 12650.85, 5.0, 650.0})
        table->stacks[place++]->append(bet);
    for (int place = 1; const char* word : {"call", "fold", "allin", "check", "raise"})
        table->seats[place++]->showStateMessage(word);
    table->highlights->showAt(1);
    table->seats[1]->startCountDown(6);
    table->startTurn(1470, 40, 80, 1126.5);
    advance(2s);
    shoot("solvarra-betting");
    tap("raiseButton");
    shoot("solvarra-bet-sent");

    // The betting controls go off before the eighth tile joins the seven in hand, since the player
    // now has to discard and not to bet.
    table->panel->setEnabled(false);
    table->ownTiles->appendTile(42);
    tap(*table->ownTiles->tiles()[3]);
    // With the ten from before, the pile now holds eighteen tiles.
    discard({13, 14, 16, 18, 22, 24, 25, 27});
    advance(4s);
    shoot("solvarra-discarding");
}

TEST_F(SolvarraViewScreenshots, Showdown) {
    seatEverybody();
    table->ownTiles->showTiles({{11, 12, 13}, {45, 45, 45}, {51, 22}});
    table->seats[1]->showFinishedTile({{31, 32, 33}, {24, 25, 26}, {44, 44}});
    // The flag has to be set before the tiles are shown, so that showFinishedTile() already finds
    // it.
    table->seats[3]->seatData.setIsMuck(true);
    table->seats[3]->showFinishedTile({{11, 12, 13, 14, 15, 16, 17}});
    table->seats[4]->showFinishedTile({{36, 37, 38, 29, 43, 34, 21}});
    // This time the words start at seat 0 and end at seat 4. Seat 5 gets none and shows the
    // countdown of a disconnected player instead.
    for (int place = 0; const char* word : {"win", "win", "fold", "lose", "lose"})
        table->seats[place++]->showStateMessage(word);
    table->seats[5]->seatData.user->disconnect = true;
    table->seats[5]->setDisconnectExtraTimeCountDown(25);
    table->dice->setVisible(true);
    table->dice->changeDice(9);
    shoot("solvarra-showdown");
}

TEST_F(SolvarraViewScreenshots, BuyIn) {
    const auto form = make<SVBuyInForm>();
    form->initialise(*table, table->gameData, false, 0);
    // No range has been given yet, so this picture shows the form still waiting for one. The drag
    // needs the range and comes after it.
    shoot("solvarra-buy-in-waiting");
    BuyinRangeData range;
    range.minBuyInAmount = 200;
    range.maxBuyInAmount = 2000;
    form->RefreshBuyinRange(range);
    drag("dragButton", {176, 0});
    shoot("solvarra-buy-in");
}

} // namespace

} // namespace vx

/*
 * Checks what the client's requests put on the wire and the table, seat and lobby state that
 * decides it. The fixture installs a recording sink, requests end up there, and sent() takes them
 * out in order. As sent() empties the sink, an expectation covers just the calls since the one
 * before. TableRequests binds a game to table "T" first; Lobby leaves the table free to be given a
 * room, a currency and a minimum.
 */
#include "client/protocol/Requests.h"

#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/SeatData.h"
#include "engine/base/Runtime.h"
#include "support/ModelTest.h"
#include "support/RecordingSink.h"

namespace vx {

using testing::ElementsAre;
using testing::IsEmpty;

class Requests : public ModelTest {
protected:
    /// What was sent since the last call, in single quotes.
    QStringList sent() { return sink.take().replaceInStrings("\"", "'"); }

    // Runtime hands back a reference, so the fixture does not own the sink. A test that drops it
    // must not call sent() afterwards.
    RecordingSink& sink = Runtime::install<IRequestSink, RecordingSink>();
    RealTableData table{"T"};
};

TEST_F(Requests, ArgumentsGoInTheServersOrderAndTypes) {
    requests::ping();
    // Two more arguments, -1 and an empty text, go out than are passed here.
    requests::authenticationIn("token", "en", "DOWNLOAD");
    requests::clientIdentification("10.0.0.1", "TH");
    requests::newUserRegister("Mei", 4);
    requests::tournamentRegist("T", 2);
    requests::requestRefreshBonusWalletRollover(7, 1);
    EXPECT_THAT(sent(), ElementsAre("['ping']", "['authenticationIn','token','en','DOWNLOAD',-1,'']",
                                    "['clientIdentification','10.0.0.1','TH']", "['newUserRegister','Mei',4]",
                                    "['tournamentRegist','T',2]", "['requestRefreshBonusWalletRollover',7,1]"));

    // With no sink installed a request does nothing instead of throwing.
    Runtime::drop<IRequestSink>();
    EXPECT_NO_THROW(requests::ping());
}

class TableRequests : public Requests {
protected:
    // The table belongs to the base class and so exists before the game is bound to it.
    TableRequests() { game.initialise(table); }

    GameScreenData game;
};

TEST_F(TableRequests, AJoinNamesSeatAndWalletAndARebuyOnlyTheAmount) {
    table.mPrivate.seatPos = 2;
    game.joinInType = GameScreenData::JOIN_IN_CASH;
    // The amount travels as text. Rounding 40.2 up to whole cents must leave it at 40.2 and not
    // add a cent.
    game.SendRequestToJoin(false, Cents::roundedUp(40.2).amount());
    // A large amount is written out in full, without an exponent or lost digits, and is remembered
    // as the last buy-in.
    game.SendRequestToJoin(true, 1234567.5);
    EXPECT_EQ(game.lastBuyInAmount, 1234567.5);

    // Cleanup keeps the table but not the choices: the next join still names "T", now with seat -1
    // and an empty wallet instead of 2 and "REAL_CASH".
    game.Cleanup();
    game.SendRequestToJoin(false, 30);
    EXPECT_THAT(sent(), ElementsAre("['joinRegularTable','T','40.2',2,'REAL_CASH']",
                                    "['regularTableRebuyin','T','1234567.5']", "['joinRegularTable','T','30',-1,'']"));
}

TEST_F(TableRequests, MovesCarryExactlyWhatWasChosen) {
    game.SendBetIn();
    game.SendBetIn(12.5);
    // No tile is chosen yet, so this call sends nothing; six calls give five requests.
    game.SendRequestDiscardIn();
    game.playerDiscardTile = 23;
    game.SendRequestDiscardIn();
    game.SendRequestMuck(true);
    game.SendRequestMuck(false);
    EXPECT_THAT(sent(), ElementsAre("['betIn','T','0']", "['betIn','T','12.5']", "['discardIn','T',23]",
                                    "['muckCard','T']", "['unmuckCard','T']"));

    game.SendRequestSnatchDealer(SnatchChoice::Dealer);
    game.SendRequestSnatchDealer(SnatchChoice::Reject);
    game.SendRequestSelectMultiplier(3);
    // Each group of cards becomes one text joined by commas, not a JSON list.
    game.SendRequestChooseCardsIn(std::array{410, 210, 110}, std::array{304, 206});
    EXPECT_THAT(sent(), ElementsAre("['snatchDealerIn','T','dealer']", "['snatchDealerIn','T','reject']",
                                    "['multiBetIn','T',3]", "['chooseCardIn','T','410,210,110','304,206']"));
}

TEST_F(TableRequests, NothingIsSentWithoutAFiniteAmountOrATable) {
    for (const double amount : {NOT_A_NUMBER, HUGE_VAL, -HUGE_VAL}) {
        game.SendBetIn(amount);
        game.SendRequestToJoin(false, amount);
        game.SendRequestToJoin(true, amount);
    }
    // A refused amount must not be remembered as the last buy-in either.
    EXPECT_EQ(game.lastBuyInAmount, 0);

    // A game that was never initialised has no table to name, so its calls have to pass quietly.
    // The final check covers these calls and the loop above.
    GameScreenData unbound;
    unbound.SendFoldIn();
    unbound.SendRequestToJoin(false, 30);
    unbound.Cleanup();
    EXPECT_FALSE(unbound.IsThisTable({}));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TableRequests, QuittingForgetsTheWallet) {
    game.joinInType = Wallet::Bonus;
    game.SendQuitTableConfig();
    EXPECT_THAT(sent(), ElementsAre("['quitTableConfig','T']"));
    // SendRequestToJoin sends joinInType along, so a wallet kept here would slip into the next
    // join.
    EXPECT_EQ(game.joinInType, Wallet::None);
    EXPECT_TRUE(game.sentQuitRequest);
}

TEST_F(TableRequests, TheLastHandShowsFiveDigits) {
    game.lastHandId = 12345;
    EXPECT_EQ(game.get5DigitLastHandIdText(false), "12345");
    // Of 1234567 the last five digits stay and "**" stands in front. Passing false, as above,
    // gives the bare number without label or colours.
    game.lastHandId = 1234567;
    EXPECT_EQ(game.get5DigitLastHandIdText(),
              "<font color='#ffde00'>Last hand</font> <font color='#ffffff'>**34567</font>");
}

TEST_F(TableRequests, ASeatsStateIsItsUsersAtThatTable) {
    SeatData seat;
    seat.initialise(0, game);
    // With no user in the seat there is nowhere to keep the chips: the call is ignored and reading
    // gives 0.
    seat.setChipsOfExistingUser(50);
    EXPECT_EQ(seat.ChipsOfExistingUser(), 0);

    seat.user = &UserData::GetUserById(8);
    seat.setChipsOfExistingUser(50);
    seat.setIsFold(true);
    seat.setIsAway(true);
    seat.setUserIsPlaying(true);
    // Clears the fold but leaves the player away.
    seat.resetStateMessage();
    EXPECT_TRUE(seat.IsAway());
    EXPECT_FALSE(seat.IsFold());
    seat.setIsAway(false);
    EXPECT_FALSE(seat.userIsPlaying());
    EXPECT_EQ(seat.ChipsOfExistingUser(), 50);

    // The seat is not initialised again. It finds the table through the game, and the same user
    // has no chips at "U", so 50 turns into 0.
    RealTableData another("U");
    game.initialise(another);
    EXPECT_EQ(seat.ChipsOfExistingUser(), 0);
}

class Lobby : public Requests {
protected:
    LobbyScreenData lobby;
};

TEST_F(Lobby, TheRoomListSaysWhichTablesAreForCash) {
    // Before a room list arrives a built-in id marks the normal room. The symbol ends in a
    // no-break space, which keeps it on one line with the amount.
    table.roomCategoryId = "VTRX_room3";
    EXPECT_EQ(LobbyScreenData::getTableCurrencySymbol(table), "¥\u00A0");

    lobby.setRoomListData(loaded<RoomListData>("[{'id': 'N3', 'name': 'normal'}, {'id': 'N8', 'name': 'free'}]"));
    // An empty list is ignored; otherwise "N8" would be lost again. The list above names no
    // tournament room, so that id stays "VTRX_room7".
    lobby.setRoomListData({});
    EXPECT_EQ(LobbyScreenData::getTableCurrencySymbol(table), "");
    EXPECT_EQ(LobbyScreenData::ID_ROOM_FREE(), "N8");
    EXPECT_EQ(LobbyScreenData::ID_ROOM_TOURNAMENT(), "VTRX_room7");

    // The table's own currency is enough to make it normal, though its room is no longer the
    // normal one.
    table.tableInfo.currency = "CASH";
    EXPECT_TRUE(LobbyScreenData::isRoomNormal(table));
}

TEST_F(Lobby, ABuyInNeedsTheTablesMinimumInTheRightWallet) {
    UserData user;
    user.cash = 100;
    user.bonusWallet = 60;
    user.playMoney = 0.1;
    // Cash is divided by the rate: 100 / 2 = 50. A rate of 0 or not a number counts as 1, so 100 +
    // 20 chips = 120. With no wallet chosen the larger one counts, 60 of bonus against 50 of cash,
    // not their sum. In the last row 0.1 + 0.7 falls just short of 0.8 in doubles but must still
    // pass.
    const struct {
        const char* currency;
        Wallet wallet;
        double rate, chips, mostAffordable;
    } cases[] = {{"CASH", Wallet::Cash, 2, 0, 50},  {"CASH", Wallet::Cash, 0, 0, 100},
                 {"CASH", Wallet::Bonus, 1, 0, 60}, {"CASH", Wallet::Cash, NOT_A_NUMBER, 20, 120},
                 {"CASH", Wallet::None, 2, 0, 60},  {"PLAY_MONEY", Wallet::Cash, 1, 0.7, 0.8}};
    for (const auto& [currency, wallet, rate, chips, mostAffordable] : cases) {
        user.currencyRate = rate;
        table.tableInfo.currency = currency;
        // Pins the limit from both sides: a minimum of exactly this amount is allowed, one cent
        // more is not.
        table.tableInfo.minJoinAmount = mostAffordable;
        EXPECT_TRUE(LobbyScreenData::allowToBuyIn(&user, table, wallet, chips)) << mostAffordable;
        table.tableInfo.minJoinAmount += 0.01;
        EXPECT_FALSE(LobbyScreenData::allowToBuyIn(&user, table, wallet, chips)) << mostAffordable;
    }

    // The currency is still "PLAY_MONEY" from the last row above.
    table.tableInfo.minJoinAmount = 0;
    user.setInTrialMode(true);
    EXPECT_TRUE(LobbyScreenData::allowToBuyIn(&user, table, Wallet::None));
    user.playMoney = 0;
    EXPECT_FALSE(LobbyScreenData::allowToBuyIn(&user, table, Wallet::None, 500)) << "There is nothing to add.";
    table.tableInfo.currency = "CASH";
    EXPECT_FALSE(LobbyScreenData::allowToBuyIn(&user, table, Wallet::None)) << "A guest never plays for cash.";
}

TEST_F(Lobby, TheWalletIsRefreshedEveryTenSecondsAtMostUnlessForced) {
    // Waits, asks, and tells whether exactly one refresh went out. Since sent() empties the sink,
    // one step does not leak into the next.
    const auto refreshesAfter = [&](Seconds wait, bool forced) {
        clock.advance(wait);
        lobby.refreshBalance(forced);
        return sent() == QStringList{"['refreshWallet']"};
    };
    EXPECT_TRUE(refreshesAfter(0s, false)) << "The first ask goes out however soon it comes.";
    EXPECT_TRUE(refreshesAfter(10s, false));
    EXPECT_FALSE(refreshesAfter(4s, false));
    // A forced ask goes out 4 seconds after the last and restarts the count. That is why 9 seconds
    // later is too soon, while 1 more makes ten; the refused ask in between does not restart it.
    EXPECT_TRUE(refreshesAfter(0s, true));
    EXPECT_FALSE(refreshesAfter(9s, false));
    EXPECT_TRUE(refreshesAfter(1s, false));
}

TEST_F(Lobby, AnExpiredAvatarIsChangedByForceOnce) {
    // The first change uses up this mark, so the second goes out as an ordinary one.
    settings.avatarExpired = true;
    lobby.sendChangeAvatar(3);
    lobby.sendChangeAvatar(4);
    // An empty argument sends nothing.
    lobby.sendJoinP2PGame({});
    EXPECT_THAT(sent(), ElementsAre("['forceChangeAvatar',3]", "['changeAvatar',4]"));
}

TEST_F(Lobby, PlaceAndPrizeShareOneAlertInEitherOrder) {
    QStringList events;
    lobby.finishAlertRaised.connect(lifetime, [&](auto&, const QString& text) { events << "show " + text.trimmed(); });
    lobby.finishAlertChanged.connect(lifetime, [&](auto&, const QString& text) { events << "change " + text; });
    lobby.winReadyToShare.connect(lifetime, [&](const QString& name, const QString& place, const QString& prize) {
        events << name + ", " + place + ", " + prize;
    });
    // Passes an empty prize. For the second tournament this comes after the reward, and the prize
    // already stored has to survive it.
    const auto finish = [&](const QString& id) {
        lobby.setTourFinishPlayerData(id, TourFinishPlayerData::FINISHED, "Third.", {}, "3");
        lobby.alertTournamentFinishMsg(id);
    };
    const auto reward = [&](const QString& id) {
        lobby.setTourFinishPlayerData(id, TourFinishPlayerData::REWARD, "You won.", "5 RMB");
        lobby.alertTournamentFinishMsg(id);
    };

    // Nothing is known of this tournament yet, so no event may come of it.
    lobby.alertTournamentFinishMsg("NIUNIU_tournament_1");
    finish("NIUNIU_tournament_1");
    reward("NIUNIU_tournament_1");
    // Set between the two tournaments: the first has place and prize but raises no share event,
    // the second does.
    settings.authenticateData = std::make_shared<FbAuthenticateData>();
    reward("NIUNIU_tournament_2");
    finish("NIUNIU_tournament_2");
    // The place stands before the prize in the joined text, whichever came first.
    EXPECT_THAT(events, ElementsAre("show Third.", "change Third.\n\nYou won.", "show You won.",
                                    "change Third.\n\nYou won.", "Tournament (ID: 2), 3, 5 RMB"));
}

} // namespace vx

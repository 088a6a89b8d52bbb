/*
 * Loads one player's account data and checks how balances, tickets, registrations and seats are
 * kept and shown. UserData::player() is a shared record, refilled by the fixture before each test
 * and changed in place by later messages and by logout. GetUserById() finds that record or another
 * user's by number. The fee tests convert cash through the currency rate, and the text tests
 * follow the edition and tester settings at the time of the call.
 */
#include "client/model/UserData.h"

#include "support/ModelTest.h"

namespace vx {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Player : public ModelTest {
protected:
    // The member reference is bound before this body runs, so the load goes into the shared
    // record. Ticket 6 is listed twice, the first time with 'amt': 5, which the fee and balance
    // tests rely on.
    Player() {
        player.loadFrom(json(R"({'id': 7, 'nickName': 'Mei', 'currency': 'USD', 'currencyRate': 0.5, 'cash': '100',
            'bonusWallet': 1234.5, 'playMoney': 9, 'totalFrequentPlayerPoint': 12.5, 'vipLevel': {'id': 1002},
            'tickets': [{'id': 6, 'amt': 5}, {'id': 6}, {'id': 8}], 'userAvatarInfos': [31],
            'fppStoreItemInfos': [{'itemId': 3, 'buyTimes': 2}], 'registeredTourInfos': [{'tourId': 13, 'optionId': 4}]})"));
    }

    UserData& player = UserData::player();
};

TEST_F(Player, ALaterInfoKeepsTheTicketsLevelAndAvatarsThatItLacks) {
    player.loadFrom(json("{'id': 7}"));
    // Tickets, level and avatars survive a message without them, but the store items, the
    // registrations and the cash do not.
    EXPECT_THAT(player.tickets, SizeIs(3));
    EXPECT_EQ(player.vipLevel.id, 1002);
    EXPECT_THAT(player.userAvatarInfos, ElementsAre(31));
    EXPECT_THAT(player.fppStoreItemInfos, IsEmpty());
    EXPECT_THAT(player.registeredTourInfos.items, IsEmpty());
    EXPECT_EQ(player.cash, 0);
    // The rate was reset together with the balance, so even a fee of 0 is refused.
    EXPECT_FALSE(player.hasEnoughBalanceForTournamentFee("CASH", 0)) << "The rate is unknown.";
}

TEST_F(Player, AnInfoThatIsNoObjectOrNamesNobodyChangesNothing) {
    // The four messages are an array, a bare text, an object without an id and one whose id is
    // null. Each is refused before anything is stored, so the cash of 5 is not taken over.
    for (const char* info : {"[1]", "'Ann'", "{'cash': 5}", "{'id': null, 'cash': 5}"}) {
        EXPECT_FALSE(player.loadFrom(json(info))) << info;
        EXPECT_EQ(player.id, 7);
        EXPECT_EQ(player.cash, 100);
    }
}

TEST_F(Player, PaysAFeeFromTheBalanceOfItsType) {
    // 'most' is the highest fee that the player can pay. CASH is converted, 100 / 0.5 = 200, while
    // REAL_CASH is compared as it stands. For TICKET the entries with that id are counted, so
    // ticket 6 gives 2. Without an id, or with an unknown type, nothing above 0 can be paid.
    const struct {
        const char* type;
        int ticketId;
        double most;
    } cases[] = {{"CASH", -1, 200},     {"REAL_CASH", -1, 100}, {"BONUS_WALLET", -1, 1234.5},
                 {"PLAY_MONEY", -1, 9}, {"FPP", -1, 12.5},      {"TICKET", 6, 2},
                 {"TICKET", -1, 0},     {"TOURNAMENT", -1, 0}};
    for (const auto& [type, ticketId, most] : cases) {
        EXPECT_TRUE(player.hasEnoughBalanceForTournamentFee(type, most, ticketId)) << type;
        EXPECT_FALSE(player.hasEnoughBalanceForTournamentFee(type, most + 0.01, ticketId)) << type;
    }

    // In binary floating point 0.3 / 0.1 comes out just below 3, so an exact comparison would
    // refuse a fee that the player can pay. The tolerance must stay under the 0.01 tested above.
    player.cash = 0.3;
    player.currencyRate = 0.1;
    EXPECT_TRUE(player.hasEnoughBalanceForTournamentFee("CASH", 3));
}

TEST_F(Player, WritesBalancesWithTheUnitsOfTheEdition) {
    EXPECT_EQ(player.getBalanceStringByFeeType("CASH"), "100.00 USD");
    // Cash carries the player's own currency, but the bonus is stated in RMB.
    EXPECT_EQ(player.getBalanceStringByFeeType("BONUS_WALLET"), "1,234.50 RMB (Bonus)");
    EXPECT_EQ(player.getBalanceStringByFeeType("TICKET", 8), "1 Ticket");
    settings.OP = "ze2016";
    EXPECT_EQ(player.getBalanceStringByFeeType("CASH"), "100.00");
    EXPECT_EQ(player.getBalanceStringByFeeType("FPP"), "12.5 Points");
}

TEST_F(Player, TheCurrencyIsEscapedOnlyWhereItGoesIntoMarkup) {
    player.currency = "<i>&";
    // 3,000 times the rate of 0.5 is 1,500.00. The currency comes from the server, so its special
    // characters are escaped to keep them from being read as markup; the plain text below leaves
    // them as they are.
    EXPECT_EQ(player.getExchangeRateText(3000), "<b>3,000.00</b> RMB = <b>1,500.00</b> &lt;i&gt;&amp;");
    EXPECT_EQ(player.getExchangeRateText(1, false), "(  = 0.50 <i>& )");
}

TEST_F(Player, ALogoutEmptiesTheRecordInPlace) {
    EXPECT_EQ(&UserData::GetUserById(7), &player);
    // The record is emptied and not replaced, so references such as the fixture's stay valid after
    // a logout.
    player.cleanUp();

    EXPECT_EQ(player.nickName(), "");
    EXPECT_EQ(player.cash + player.bonusWallet + player.playMoney + player.totalFrequentPlayerPoint, 0);
    EXPECT_EQ(player.vipLevel.id, 0);
    EXPECT_THAT(player.tickets, IsEmpty());
    EXPECT_FALSE(player.registeredTourInfos.contains("NIUNIU_tournament_13"));
    // The currency is the one value checked here that a logout leaves in place.
    EXPECT_EQ(player.currency, "USD");
    // The emptied record no longer answers to number 7, so the lookup returns a different one.
    EXPECT_NE(&UserData::GetUserById(7), &player);
}

TEST_F(Player, AnotherUserHasASeatAndAStateAtEachTable) {
    UserData& other = UserData::GetUserById(8);
    other.AddServerSeat("first", 2);
    other.AddServerSeat("second", 5);
    // Chips are kept for each table: 40 at "first" leave "second" at 0, and leaving "first" does
    // not touch the seat at "second".
    other.GetGameData("first")->chips = 40;

    EXPECT_EQ(UserData::GetUserById(8).GetMultiServerSeat("first"), 2);
    EXPECT_EQ(other.GetGameData("second")->chips, 0);
    other.RemoveServerSeat("first");
    EXPECT_EQ(other.GetMultiServerSeat("first"), NO_SEAT);
    EXPECT_EQ(other.GetMultiServerSeat("second"), 5);
}

TEST_F(Player, TesterModeHidesNicknamesConsistently) {
    settings.FOR_TESTER = true;
    UserData::GetUserById(8).setNickName("Mei");
    UserData::GetUserById(9).setNickName("Jun");
    EXPECT_THAT(player.nickName().toStdString(), testing::MatchesRegex("Tester[0-9]{1,4}"));
    EXPECT_EQ(UserData::GetUserById(8).nickName(), player.nickName());
    EXPECT_NE(UserData::GetUserById(9).nickName(), player.nickName());
}

TEST_F(Player, RegistrationsAreKnownByTheTournamentsNumber) {
    RegisteredTourInfosData& registrations = player.registeredTourInfos;
    // Tournament 13 is already registered under its number, so this adds nothing, although the id
    // starts with another game. The next line brings the count to 2.
    registrations.AddTourActorId("VTRX_tournament_13");
    registrations.AddTourActorId("NIUNIU_tournament_14");
    EXPECT_THAT(registrations.items, SizeIs(2));
    EXPECT_EQ(registrations.getRegisterOptionId("NIUNIU_tournament_13"), 4);
    // A registration made by id alone has option 0, which differs from the -1 for no registration
    // at all.
    EXPECT_EQ(registrations.getRegisterOptionId("NIUNIU_tournament_14"), 0);

    registrations.RemoveTourActorId("NIUNIU_tournament_13");
    // An id without a number matches no registration, so 14 stays.
    registrations.RemoveTourActorId("NIUNIU_tournament");
    EXPECT_EQ(registrations.getRegisterOptionId("NIUNIU_tournament_13"), -1);
    EXPECT_THAT(registrations.items, SizeIs(1));
}

} // namespace vx

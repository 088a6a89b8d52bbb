/*
 * Feeds tournament messages to one tournament object and checks the texts, order and defaults that
 * the lobby reads from it. Registration options are sorted, summed with their admin fee and tested
 * against a player's balances. Later messages may lack members, so the tests separate what an
 * update keeps, what it clears and which gaps make it throw. Prize tiers follow the number of
 * registered players, and the award tests at the end load the award types on their own, without a
 * tournament.
 */
#include "client/model/TournamentData.h"

#include "client/model/Rooms.h"
#include "client/model/UserData.h"
#include "support/ModelTest.h"

namespace vx {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// load() adds the room id that table messages need, so a test states just the members it is about.
// Repeated calls act on the same object, as updates from the server do.
class Tournament : public ModelTest {
protected:
    void load(const QByteArray& members) { tournament.loadFrom(json("{'roomCategoryId': 'room', " + members + "}")); }
    void loadOptions(const QByteArray& options) { load("'registerOptionsData': [" + options + "]"); }

    // The last argument replaces the admin fee and is not added to it: the ticket option has to
    // repeat 'adminFee': 1 to give its ticketId as well.
    static QByteArray option(const QByteArray& type, const QByteArray& fee, const QByteArray& more = "'adminFee': 1") {
        return "{'optionId': 1, 'feeType': '" + type + "', 'registerFee': " + fee + ", " + more + "}";
    }

    TournamentData tournament{"NIUNIU_tournament_1306"};
};

TEST_F(Tournament, OptionsAreSortedAndSummedUp) {
    loadOptions(option("TICKET", "1", "'adminFee': 1, 'ticketId': 6") + ',' + option("PLAY_MONEY", "4") + ',' +
                option("CASH", "1000") + ',' + option("BONUS_WALLET", "2.2") + ',' + option("FPP", "7"));

    const auto reads = [](const char* text) { return Field(&RegisterOptionData::totalFeeStr, text); };
    // Each total is fee plus admin fee, such as 2.2 + 1 = 3.20. The options arrive as ticket, play
    // money, cash, bonus, points and are sorted by type. The character after the yen sign is a
    // no-break space, so an ordinary blank would not match.
    EXPECT_THAT(tournament.registerOptionsData,
                ElementsAre(reads("¥\u00A03.20"), reads("¥\u00A01,001.00"), reads("8.00 FPP"), reads("5.00 Play Money"),
                            reads("1 ticket")));
    // The summary has its own order and its own format: cash comes first and has no thousands
    // separator, and the ticket is named by its id.
    EXPECT_EQ(tournament.defaultJoininDisplayValue(),
              "¥\u00A01001.00 / Ticket ID 6 / 8.00 Points / 5.00 Play Money / 3 BONUS_WALLET");
    EXPECT_TRUE(tournament.TourRegisterOptionsDisplayWithoutUnit().startsWith("1001.00 /"));

    UserData player;
    // 1001 is exactly the fee of 1000 plus the admin fee of 1, so a balance equal to the total is
    // enough.
    player.cash = 1001;
    EXPECT_TRUE(tournament.allowRegister(&player, "CASH"));
    EXPECT_FALSE(tournament.allowRegister(&player, "TICKET"));
    player.tickets.emplace_back().id = 6;
    EXPECT_TRUE(tournament.allowRegister(&player, "TICKET"));
    // The ticket option was loaded first but is now last, so this also relies on the sorting.
    EXPECT_TRUE(tournament.registerOptionsData.back().allowRegister(&player));
    // Without a player nobody can register, and the null pointer is not followed.
    EXPECT_FALSE(tournament.registerOptionsData.back().allowRegister(nullptr));
}

TEST_F(Tournament, WithoutACashFeeItIsAFreerollAndComparesLowest) {
    const TournamentData withoutOptions("NIUNIU_tournament_1");
    loadOptions(option("CASH", "0", "'adminFee': 0"));
    EXPECT_EQ(tournament.TourRegisterOptionsDisplayStr(), "Freeroll");
    EXPECT_EQ(withoutOptions.TourRegisterOptionsDisplayStr(), "Freeroll");
    // Both read as "Freeroll", yet a tournament without options still ranks below one with a cash
    // fee of 0. Compared with itself it gives 0, as a consistent order needs.
    EXPECT_EQ(withoutOptions.compareTo(tournament), -1);
    EXPECT_EQ(tournament.compareTo(withoutOptions), 1);
    EXPECT_EQ(withoutOptions.compareTo(withoutOptions), 0);
}

TEST_F(Tournament, AnUpdateKeepsTheAmountsAndStructureThatItLacks) {
    load("'minPlayer': 2, 'startingChips': 3000, 'minimumPod': 100, 'bettingConfigs': [{'minBetAmount': 5, 'ante': 1}],"
         "'awardInfo': [{'place': {'range': '1-1'}, 'reward': 70}], 'registerOptionsData': [" +
         option("CASH", "1") + "]");
    // A 0 counts as missing here, just like an absent member: minPlayer stays 2 and startingChips
    // stays 3000. The registration options are not kept and end up empty.
    load("'minPlayer': 0, 'startingChips': 0, 'state': 'REGISTERING', 'totalRegisterCount': 3");
    // This short update names no state, and its count is not taken: 3 registrations remain. The
    // one further down has 's' as well, and there the 9 is stored.
    tournament.loadFromMiniData(loaded<MiniLobbyTableData>("{'n': 9}"));

    EXPECT_EQ(tournament.minPlayer, 2);
    EXPECT_EQ(tournament.startingChips, 3000);
    EXPECT_EQ(tournament.minimumPod, 100);
    EXPECT_EQ(tournament.bettingConfigs.list.at(0).minBetAmount, 5);
    EXPECT_EQ(tournament.bettingConfigs.list.at(0).ante, 0) << "Niuniu has no ante.";
    // The award message has no id of its own, so the pool gets that of its tournament.
    EXPECT_EQ(tournament.currentAwardInfo->actorId, tournament.actorId);
    EXPECT_THAT(tournament.registerOptionsData, IsEmpty());
    EXPECT_EQ(tournament.totalRegisterCount, 3);
    EXPECT_EQ(TournamentData::getStateOrder(tournament.state), 1);

    tournament.loadFromMiniData(loaded<MiniLobbyTableData>("{'n': 9, 's': 'REGISTERED'}"));
    EXPECT_EQ(tournament.totalRegisterCount, 9);
    // A state outside the known order gives -1, where REGISTERING gives 1.
    EXPECT_EQ(TournamentData::getStateOrder(tournament.state), -1);
}

TEST_F(Tournament, AMissingMemberIsNamedAndEndsTheReading) {
    // Each case satisfies the check of the one before it or moves to another message, so each
    // reaches a different error. An optionId of 0 is present and passes, and the reading goes on
    // to the missing feeType.
    const std::pair<const char*, const char*> cases[] = {
        {"'registerOptionsData': [{}]", "message RegisterOptionData (for Tournament) must have optionId"},
        {"'registerOptionsData': [{'optionId': 0, 'registerFee': 0}]",
         "message RegisterOptionData (for Tournament) must have feeType"},
        {"'rewards': [{'range': {}}]", "message rewards must have range.range"},
        {"'rewards': [{'range': {'range': '2'}, 'totalWinner': 1}]", "message rewards must have awardConfigs"},
        {"'rewards': [{'range': {'range': '2'}, 'totalWinner': 1, 'awardConfigs': [{}]}]",
         "message AwardConfig must have place.range"}};
    for (const auto& each : cases)
        EXPECT_THAT([&] { load(QByteArray("'startingChips': 50, ") + each.first); }, failsWith(each.second));
    // Although startingChips comes first in every message, no failed load has stored its 50.
    EXPECT_EQ(tournament.startingChips, 0);
}

TEST_F(Tournament, ThePrizeTiersFollowTheNumberOfPlayers) {
    // Passing empty rows gives a tier with an empty awardConfigs, which is present and so does not
    // throw.
    const auto tier = [](const QByteArray& range, const QByteArray& rows = "{'place': {'range': '1'}}") {
        return "{'range': {'range': '" + range + "'}, 'totalWinner': 1, 'awardConfigs': [" + rows + "]}";
    };
    // With 5 players, "2-4" and "6-9" do not cover the count, "1-9" covers it but has no awards,
    // and the second "5" repeats a range already listed. That leaves "5" and "5-9" in the order of
    // the message.
    load("'totalRegisterCount': 5, 'rewards': [" +
         QByteArrayList{tier("2-4"), tier("5"), tier("1-9", ""), tier("5-9"), tier("5"), tier("6-9")}.join(',') + "]");

    const auto covers = [](const char* range) { return Field(&TournamentRewardData::playersCountRange, range); };
    EXPECT_THAT(tournament.AwardListByPlayerCount(), ElementsAre(covers("5"), covers("5-9")));
}

TEST_F(Tournament, TheStartMessageDependsOnRoomAndState) {
    tournament.registerTime = QDateTime({2016, 3, 7}, {9, 5});
    tournament.startTime = QDateTime({2016, 3, 8}, {20, 0});
    // The argument asks for markup around the label. The date is written day first, so 8 March
    // 2016 reads 08/03/16.
    EXPECT_EQ(tournament.getStartMsg(true), "<b>Starts: </b>\n08/03/16 20:00");
    tournament.state = "ANNOUNCE";
    EXPECT_EQ(tournament.getStartMsg(false), "Opens: 07/03/16 09:05\nStarts: 08/03/16 20:00");
    // A sit-and-go starts when it is full, so the room outweighs both the ANNOUNCE state and the
    // two times, which are still set.
    tournament.roomCategoryId = RoomIds::Obj().sitAndGo;
    EXPECT_EQ(tournament.getStartMsg(false), "When full\n\n");
}

using Awards = ModelTest;

TEST_F(Awards, APlayersAwardReadsAsMoneyAndTickets) {
    // A part that is 0 or absent is left out along with the word "and". The second row has tickets
    // but no money, the third has a reward sent as text and no tickets, and the last has neither.
    const struct {
        const char *award, *text, *withoutUnit;
    } cases[] = {
        {"{'reward': 300, 'moneyType': 'CASH', 'ticketAmount': 1}", "300 RMB and 1 ticket", "300 and 1 ticket"},
        {"{'reward': 0, 'ticketAmount': 2}", "2 tickets", "2 tickets"},
        {"{'reward': '12.5', 'moneyType': 'PLAY_MONEY', 'ticketAmount': 0}", "12.5 Play Money", "12.5"},
        {"{}", "", ""}};
    for (const auto& [award, text, withoutUnit] : cases) {
        EXPECT_EQ(loaded<PlayerAwardData>(award).toString(), text);
        EXPECT_EQ(loaded<PlayerAwardData>(award).toStringWithoutUnit(), withoutUnit);
    }
}

TEST_F(Awards, APrizeRowReadsAsPlacesAndReward) {
    const auto pool = loaded<CurrentAwardInfoData>(R"({'awardInfo': [
        {'place': {'range': '1-1'}, 'reward': 80, 'ticketId': 6, 'ticketAmount': 2},
        {'place': {'range': '2'}, 'reward': '50%'}, {'place': {'range': '4-10'}, 'ticketId': 6, 'ticketAmount': 1}]})");

    const auto places = [](const char* range) { return Field(&AwardConfigData::playerRankRange, range); };
    // A range with equal ends is shortened, so '1-1' becomes "1", while '4-10' stays as it is.
    EXPECT_THAT(pool.awardInfo, ElementsAre(places("1"), places("2"), places("4-10")));
    QStringList texts;
    // The loop goes one step past either end of the three rows; such an index gives an empty text.
    // So does index 1, whose reward '50%' is no amount of money.
    for (int index = -1; index <= 3; ++index)
        texts << pool.getFullAwardText(index);
    EXPECT_THAT(texts, ElementsAre("", "80 and 2 tickets (ID: 6)", "", "1 ticket (ID: 6)", ""));
}

} // namespace vx

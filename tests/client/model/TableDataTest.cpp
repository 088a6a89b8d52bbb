/*
 * Exercises the table objects that the client keeps by actor id, and the three ways their contents
 * change: full snapshots, short lobby updates and copying from a table's creator. The id decides
 * which kind of object is made, and later messages load into that same object, so many
 * expectations here depend on the loads before them. The tests pin down which values a new
 * snapshot resets, which survive it, and how large a snapshot may grow. The rest covers display
 * names, buy-in texts, a creator's list of tables and the results of a game.
 */
#include "client/model/TableData.h"

#include "client/model/Tile.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "support/ModelTest.h"

namespace vx {

using testing::ElementsAre;
using testing::IsEmpty;

// Both members are references to registered objects, not copies, so whatever a test loads through
// them is also what a lookup by id returns.
class Tables : public ModelTest {
protected:
    RealTableData& table = BaseTableData::requireItem<RealTableData>("NIUNIU_normalTable_160_1");
    TableConfigData& config = BaseTableData::requireItem<TableConfigData>("NIUNIU_tableConfig_160");
};

TEST_F(Tables, TheRegistryHoldsOneObjectOfTheKindThatAnIdNames) {
    EXPECT_EQ(BaseTableData::getItemByActorId("NIUNIU_normalTable_160_1"), &table);
    EXPECT_TRUE(BaseTableData::requireItem<RealTableData>("NIUNIU_tourTable_1306_2").isTourTable());
    // This has to come before the next line, because getItemAs creates the object when the id is
    // new.
    EXPECT_FALSE(BaseTableData::hasItemByActorId("VTRX_tournament_5"));
    EXPECT_NE(BaseTableData::getItemAs<TournamentData>("VTRX_tournament_5"), nullptr);
    // The id names a tournament, so asking for it as a real table throws instead of returning an
    // object of the wrong kind.
    EXPECT_THROW(BaseTableData::requireItem<RealTableData>("VTRX_tournament_5"), Error);

    // The id names no kind of table, so the lookup gives null and registers nothing.
    EXPECT_EQ(BaseTableData::getItemByActorId("NIUNIU_room3"), nullptr);
    EXPECT_FALSE(BaseTableData::hasItemByActorId("NIUNIU_room3"));
}

TEST_F(Tables, ASnapshotReplacesTheLastOneButNotTheClientsOwnNotes) {
    table.loadFrom(json(R"({'roomCategoryId': 'room', 'state': 'multi_bet', 'dealerUserId': 8, 'tilesCountLeft': 40,
        'seatedPlayerCount': 6, 'allDiscardPile': [{'tile': 23}], 'tableWinnerList': [{'playerId': 8}],
        'seatedPlayersMap': {'3': {'userId': 8, 'snatchDealer': 'true', 'buyInCashType': 'BONUS_WALLET'},
                             '4': {'userId': 9, 'snatchDealer': false}, '6': {'userId': 10}}})"));
    const auto& seats = table.seatedPlayersMap();
    // The three entries of the seat map count here, not the seatedPlayerCount of 6 in the same
    // message.
    ASSERT_EQ(table.noPlayers(), 3);
    EXPECT_EQ(seats[0].serverPos, 3);
    EXPECT_EQ(seats[0].snatchDealer, SnatchChoice::Dealer);
    EXPECT_EQ(seats[0].buyInCashType, Wallet::Bonus);
    EXPECT_EQ(seats[1].snatchDealer, SnatchChoice::Reject);
    // A missing answer stays empty, which is different from the false that reads as Reject. The
    // first seat shows that the text 'true' is taken as well as a boolean.
    EXPECT_EQ(seats[2].snatchDealer, std::nullopt);
    // Key 6 gives no usable seat, but its player is kept in the list.
    EXPECT_EQ(seats[2].serverPos, NO_SEAT);
    EXPECT_EQ(table.allDiscardPile.at(0).value, 23);
    EXPECT_EQ(table.allDiscardPile.at(0).userId, -1);
    // The message does not say which table a winner sat at, so the table fills in its own id.
    EXPECT_EQ(table.tableWinnerList.at(0).tableActorId, table.actorId);

    // The required member is checked before anything is cleared: after the failed load, user 9
    // from the earlier snapshot is still seated.
    EXPECT_THAT([&] { table.loadFrom(json("{}")); },
                failsWith("message TableListOut (for Normal Table) must have roomCategoryId"));
    EXPECT_TRUE(table.hasSeatedPlayer(9));

    // The next two values are the client's own and come in no message of this test, so they must
    // outlive the bare snapshot that resets the player count, state, tiles and lists.
    table.mPrivate.seatPos = 3;
    table.lowestBetAmount = 20;
    // A short update sets the player count without a seat map; the next snapshot takes it back to
    // 0.
    table.loadFromMiniData(loaded<MiniLobbyTableData>("{'n': 4}"));
    EXPECT_EQ(table.noPlayers(), 4);

    table.loadFrom(json("{'roomCategoryId': 'room'}"));
    EXPECT_EQ(table.noPlayers(), 0);
    EXPECT_EQ(table.state, "");
    EXPECT_EQ(table.tilesCountLeft, -1);
    EXPECT_THAT(table.allDiscardPile, IsEmpty());
    EXPECT_THAT(table.tableWinnerList, IsEmpty());
    EXPECT_EQ(table.mPrivate.seatPos, 3);
    EXPECT_EQ(table.lowestBetAmount, 20);

    // Seats that nobody looked at are the last snapshot's all the same.
    table.loadFrom(json("{'roomCategoryId': 'room', 'seatedPlayersMap': {'1': {'userId': 11}}}"));
    table.loadFrom(json("{'roomCategoryId': 'room', 'seatedPlayersMap': {'2': {'userId': 12}}}"));
    ASSERT_EQ(table.seatedPlayersMap().size(), 1U);
    EXPECT_EQ(table.seatedPlayersMap()[0].userId, 12);
}

// The counts come from the server, so each list is cut at a fixed limit and the hand size is
// capped instead of being taken as sent.
TEST_F(Tables, ASnapshotHoldsNoMorePlayersOrWinnersThanSeatsNorMoreDiscardsThanASetHasTiles) {
    QByteArrayList discards, winners, seats;
    discards.fill("{'tile': 23}", 20'000);
    winners.fill("{'playerId': 8}", 2'000);
    // The keys run from '0' to '1999', so every entry is a different member of the seat map and
    // none replaces another.
    for (int seat = 0; seat < 2'000; ++seat)
        seats << QByteArray::number(seat).prepend('\'') + "': {'userId': 8}";
    table.loadFrom(json("{'roomCategoryId': 'room', 'tableInfo': {'playerHandSize': 1e9}, 'allDiscardPile': [" +
                        discards.join(',') + "], 'tableWinnerList': [" + winners.join(',') +
                        "], 'seatedPlayersMap': {" + seats.join(',') + "}}"));
    EXPECT_EQ(table.noPlayers(), SEATS_PER_TABLE);
    EXPECT_EQ(table.allDiscardPile.size(), size_t(Tile::MOST_IN_A_SET));
    EXPECT_EQ(table.tableWinnerList.size(), size_t(SEATS_PER_TABLE));
    EXPECT_EQ(table.tableInfo.playerHandSize, MOST_PIECES_IN_A_HAND);

    // The cap leaves ordinary values alone: 7 is stored as 7.
    table.loadFrom(json("{'roomCategoryId': 'room', 'tableInfo': {'playerHandSize': 7}}"));
    EXPECT_EQ(table.tableInfo.playerHandSize, 7);
}

TEST_F(Tables, TheFirstColourStaysUnlessTheTableItselfOverridesIt) {
    // Each call loads into the same config, so the order of the expectations below matters.
    const auto colorAfter = [&](const QByteArray& members) {
        config.loadFrom(json("{'roomCategoryId': 'room', " + members + "}"));
        return config.tableInfo.colorCode;
    };
    // The colour 'none' is stored as 0, which does not count as a first colour: the next tableInfo
    // without a colour still brings in 0xF8CE44.
    EXPECT_EQ(colorAfter("'tableInfo': {'colorCode': 'none'}"), 0u);
    EXPECT_EQ(colorAfter("'tableInfo': {}"), 0xF8CE44u);
    EXPECT_EQ(colorAfter("'tableInfo': {'colorCode': '112233'}"), 0xF8CE44u);
    // Without a tableInfo beside it, the table's own colour has no effect; the next message
    // carries both, and there it wins.
    EXPECT_EQ(colorAfter("'colorCode': '445566'"), 0xF8CE44u);
    EXPECT_EQ(colorAfter("'tableInfo': {'minJoinAmount': 30, 'nextBigBlind': 4}, 'colorCode': '445566'"), 0x445566u);

    // The real table takes over the creator's room and table info, including the colour settled
    // above.
    table.setupFromTableCreator(config);
    EXPECT_EQ(table.roomCategoryId, "room");
    EXPECT_EQ(table.tableInfo.colorCode, 0x445566u);
    EXPECT_EQ(table.tableInfo.minJoinAmount, 30);
    EXPECT_EQ(table.tableInfo.nextBigBlind(), 4);
}

TEST_F(Tables, EachKindHasItsOwnDisplayName) {
    // The key is in lower case because lookups ignore case: the table's "free-Niu" finds it.
    ReferenceData::Obj().gameNameDictionaryData.items.insert("free-niu", "Practice");
    table.tableInfo.displayName = "free-Niu";
    EXPECT_EQ(table.fullDisplayName(), "Practice 160 (1)");
    EXPECT_EQ(config.fullDisplayName(), "Table (ID: 160)");
    EXPECT_EQ(BaseTableData::getItemByActorId("NIUNIU_tourTable_13_2")->fullDisplayName(),
              "Tournament (ID: 13) - Table 2");
    Language::setLangId(LangId::zh);
    language.setTexts(LangId::zh, "");
    // The numbers come from the actor id, 160 and 1, and the brackets follow the language, full
    // width in Chinese.
    EXPECT_EQ(table.fullDisplayName(), "Practice 160（1）");
    Language::setLangId(LangId::en);

    settings.FOR_TESTER = true;
    EXPECT_THAT(table.fullDisplayName().toStdString(), testing::MatchesRegex("Table[0-9]{1,4}"));
    EXPECT_EQ(config.fullDisplayName(), "Table (ID: 160)");
}

TEST_F(Tables, TheBuyInTextFollowsTheCreatorsGame) {
    auto info = loaded<TableInfoData>("{'minJoinAmount': 30, 'minBuyInAmount': 10, 'maxBuyInAmount': 1234567.5}");
    EXPECT_EQ(info.buyinDisplayStr(), "");
    info.creatorActorId = "NIUNIU_tableConfig_1";
    // For a NIUNIU creator the text is the least amount to join with; for a VTRX creator it is the
    // buy-in range, written without thousands separators. With no creator the game is unknown and
    // the text is empty.
    EXPECT_EQ(info.buyinDisplayStr(), "30");
    info.creatorActorId = "VTRX_tableConfig_1";
    EXPECT_EQ(info.buyinDisplayStr(), "10/1234567.5");
}

TEST_F(Tables, ACreatorListsEachOfItsTablesOnce) {
    for (const char* id : {"a", "b", "a"})
        config.UpdateTableActorIdList(id);
    // With true as second argument the id is removed; removing "c", which was never added, does
    // nothing.
    config.UpdateTableActorIdList("b", true);
    config.UpdateTableActorIdList("c", true);
    EXPECT_THAT(config.TableActorIdList, ElementsAre("a"));
}

TEST_F(Tables, AResultNamesItsUserAndKeepsTheSplit) {
    const auto result = loaded<PlayerGameFinishData>(R"({'userId': 8, 'nickName': 'Jun', 'winLoseAmount': -4.5,
        'handCards': [[{'value': 110}, {'value': 210}, {'value': 310}], [{'value': 402}, {'value': 101}]]})");
    // The message holds no separate amount without rake, so this one equals winLoseAmount.
    EXPECT_EQ(result.noRakeWinLose, -4.5);
    EXPECT_EQ(result.handCardValues, (Hand{{110, 210, 310}, {402, 101}}));
    // The nickname is kept with the user and not with the result, so a later result that lacks it
    // still finds "Jun".
    EXPECT_EQ(UserData::GetUserById(8).nickName(), "Jun");
    EXPECT_EQ(loaded<PlayerGameFinishData>("{'userId': 8}").nickName(), "Jun");
}

} // namespace vx

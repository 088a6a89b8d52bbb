/*
 * Reads lobby and account messages as the server sends them and checks the lists, defaults and
 * texts that come out. Table messages create or refresh objects in the shared registry, and a
 * room's list points to those same objects, so creations, removals and short updates are followed
 * through both. The reply tests in the second half load web answers into plain records, with
 * attention to missing values, refusals and size limits. Messages are written with single quotes,
 * which the json and loaded helpers accept.
 */
#include "client/protocol/LobbyMessages.h"

#include "client/protocol/AccountMessages.h"
#include "client/protocol/HttpReplies.h"
#include "client/protocol/TournamentMessages.h"
#include "engine/base/DateUtils.h"
#include "support/ModelTest.h"

namespace vx {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

// The room id is included because a table message without it is refused; the default state can be
// swapped for whatever members a test needs.
QByteArray table(const QByteArray& actorId, const QByteArray& members = "'state': 'idle'") {
    return "{'actorId': '" + actorId + "', 'roomCategoryId': 'room', " + members + '}';
}

QByteArray list(const QByteArray& room, const QByteArrayList& tables) {
    return "{'roomCategoryId': '" + room + "', 'items': [" + tables.join(',') + "]}";
}

// Matches a pointer by the id of the table behind it, so a null pointer does not match.
auto named(const char* actorId) {
    return testing::Pointee(Field(&BaseTableData::actorId, actorId));
}

} // namespace

using LobbyMessages = ModelTest;

TEST_F(LobbyMessages, AListEndsAtTheFirstItemThatCannotBeRead) {
    TableListOutData room;
    EXPECT_THAT([&] { room.loadFrom(json("{}")); }, failsWith("message TableListOut must have items"));
    // "room3" names no kind of table, so reading stops there. The table before it stays in the
    // list, and the one after it is not even registered.
    EXPECT_THROW(room.loadFrom(json(list("room", {table("normalTable"), table("room3"), table("tourTable")}))), Error);
    EXPECT_THAT(room.items(), ElementsAre(BaseTableData::getItemByActorId("normalTable")));
    EXPECT_FALSE(BaseTableData::hasItemByActorId("tourTable"));
}

TEST_F(LobbyMessages, AListFollowsCreationsRemovalsAndShortUpdates) {
    auto room = loaded<TableListOutData>(list("room", {table("normalTable1"), table("tableConfig")}));
    // A creation arrives as an array with the table first and an id second, whereas refreshes and
    // removals are the bare table.
    room.addReplaceRemoveTable(loaded<TableCreateData>('[' + table("normalTable2") + ", 'id']").table(), false);
    // tableConfig is already listed, so it is replaced where it stands and not added again.
    room.addReplaceRemoveTable(loaded<RefreshNormalTableData>(table("tableConfig")).table(), false);
    room.addReplaceRemoveTable(loaded<TableRemoveData>(table("normalTable1")).table(), true);
    // Removing a table that is not in the list does nothing, and neither does the null pointer
    // after it.
    room.addReplaceRemoveTable(loaded<TableRemoveData>(table("normalTable3")).table(), true);
    room.addReplaceRemoveTable(nullptr, false);
    EXPECT_THAT(room.items(), ElementsAre(named("tableConfig"), named("normalTable2")));

    // normalTable1 has left the room but still exists in the registry. The update must pass it
    // over: its count stays 0, not 5.
    const auto update = loaded<MiniTableUpdateData>(
        "{'items': [{'a': 'normalTable2', 'n': 4}, {'a': 'normalTable1', 'n': 5}, {'a': 'tableConfig', 'n': 9}]}");
    // The tables that changed come back in the order of the update, while the list itself keeps
    // tableConfig first.
    EXPECT_THAT(room.apply(update), ElementsAre(named("normalTable2"), named("tableConfig")));
    EXPECT_EQ(BaseTableData::requireItem<RealTableData>("normalTable1").noPlayers(), 0);
    EXPECT_EQ(BaseTableData::requireItem<RealTableData>("normalTable2").noPlayers(), 4);
    EXPECT_EQ(BaseTableData::requireItem<TableConfigData>("tableConfig").totalPlayerCount, 9);
}

TEST_F(LobbyMessages, TheDefaultTableIsTheDearestOfSevenTiles) {
    // The price is written both as the buy-in and as the cash fee, so the same items work for
    // rooms that compare tables and for rooms that compare tournaments.
    const auto priced = [](const QByteArray& id, const QByteArray& tiles, const QByteArray& price) {
        return table(id, "'tableInfo': {'playerHandSize': " + tiles + ", 'maxBuyInAmount': " + price +
                             "}, 'registerOptionsData': [{'optionId': 1, 'feeType': 'CASH', 'registerFee': " + price +
                             "}]");
    };
    const QByteArrayList items{priced("tableConfig", "7", "50"), priced("tournament1", "13", "90"),
                               priced("tournament2", "7", "10"), priced("tournament3", "7", "50"),
                               priced("tournament4", "7", "50")};
    // The room decides what is compared: here a table creator is picked, and in VTRX_room7 a
    // tournament from the same items.
    EXPECT_THAT(loaded<TableListOutData>(list("VTRX_room3", items)).defaultJoininTable, named("tableConfig"));
    // tournament1 costs the most at 90 but has 13 tiles, tournament2 costs only 10, and of the two
    // at 50 the first in the list wins.
    EXPECT_THAT(loaded<TableListOutData>(list("VTRX_room7", items)).defaultJoininTable, named("tournament3"));
    EXPECT_EQ(loaded<TableListOutData>(list("elsewhere", items)).defaultJoininTable, nullptr);

    auto rooms = loaded<TableListOutsData>("{'itemMap': {'VTRX_room8': [" + items.join(',') + "]}}");
    EXPECT_THAT(rooms.getDefaultJoininTable("VTRX_room8"), named("tableConfig"));
    // The table exists, but a lookup in a room that was never loaded still gives null.
    EXPECT_EQ(rooms.getTable("elsewhere", "tableConfig"), nullptr);
}

TEST_F(LobbyMessages, AReconnectLoadsTheTableAndTheHandOfItsGame) {
    // The outer array is left open on purpose: each use below closes it with a different actor id,
    // which decides how the same hand is read.
    const QByteArray body = "[[{'roomCategoryId': 'room', 'gameRecordId': 5}, [[{'value': 11}], []]], ";
    const auto tiles = loaded<TableReconnectMessageData>(body + "'VTRX_normalTable_1_1']");
    EXPECT_EQ(tiles.realTableData->gameRecordId, 5);
    // The empty second group is kept, so the split of the hand survives the reconnect.
    EXPECT_EQ(tiles.handTileValues, (Hand{{11}, {}}));
    EXPECT_THAT(tiles.handCardValues, IsEmpty());
    // For a NIUNIU table the hand does not go into the tile values.
    EXPECT_THAT(loaded<TableReconnectMessageData>(body + "'NIUNIU_tourTable_1_1']").handTileValues, IsEmpty());
    // A tournament is no table that one can sit at, so the message is refused.
    EXPECT_THROW(loaded<TableReconnectMessageData>(body + "'NIUNIU_tournament_1']"), Error);
}

TEST_F(LobbyMessages, SystemNewsComeFirst) {
    // SYSTEM comes after NORMAL both in the message and in the alphabet, so its place at the front
    // must come from an explicit order.
    const auto news = loaded<AnnouncementMessageData>(
        "{'announcementMap': {'NORMAL': [{'content': 'second'}], 'SYSTEM': [{'content': 'first'}]}}");
    const auto says = [](const char* text) { return Field(&AnnouncementMessageData::Item::content, text); };
    EXPECT_THAT(news.items, ElementsAre(says("first"), says("second")));
}

TEST_F(LobbyMessages, ARegistrationHasOneOutcome) {
    using enum TournamentRegisterStatusData::Outcome;
    // The reason matters just for a failed registration: notEnoughRegisterCash on an unregister is
    // a plain UnregisterFailed. A status that is neither success nor fail, or a missing type,
    // gives Unknown instead of a guess.
    const std::pair<const char*, TournamentRegisterStatusData::Outcome> cases[] = {
        {"{'type': 'register', 'status': 'success'}", Registered},
        {"{'type': 'unregister', 'status': 'success'}", Unregistered},
        {"{'type': 'register', 'status': 'fail', 'failReason': 'notEnoughRegisterCash'}", NotEnoughBalance},
        {"{'type': 'register', 'status': 'fail', 'failReason': 'full'}", RegisterFailed},
        {"{'type': 'unregister', 'status': 'fail', 'failReason': 'notEnoughRegisterCash'}", UnregisterFailed},
        {"{'type': 'register', 'status': 'pending'}", Unknown},
        {"{'status': 'success'}", Unknown}};
    for (const auto& [content, outcome] : cases)
        EXPECT_EQ(loaded<TournamentRegisterStatusData>(content).outcome, outcome) << content;
}

TEST_F(LobbyMessages, APlayerListLeavesOutEntriesWithoutAUser) {
    const auto players = loaded<TournamentRegisterListData>(
        "{'tournamentActorId': 't', 'registeredPlayerList': [{'u': 3, 'a': {'reward': 5}}, {'n': 'x'}, {'u': 0}]}");
    const auto user = [](int id) { return Field(&RegisteredPlayerData::userId, id); };
    // An entry without 'u' is dropped, but a user number of 0 is present and stays. The check is
    // an ASSERT because the next lines index into the list.
    ASSERT_THAT(players.registeredPlayerList, ElementsAre(user(3), user(0)));
    EXPECT_EQ(players.registeredPlayerList[0].award->reward, 5);
    // A missing award stays empty, so it can be told apart from a reward of 0.
    EXPECT_FALSE(players.registeredPlayerList[1].award);
}

using Replies = ModelTest;

TEST_F(Replies, ATicketsTournamentsShowWhenTheyStart) {
    const auto reply = loaded<TournamentInfoForTicketData>(R"({'items': [{'maxPlayer': 20, 'totalRegisterCount': 3},
        {'startTime': null}, {'startTime': ['2015-08-17T15:06:00.000+08:00']}]})");
    const auto starts = [](const QString& text) { return Field(&TournamentInfoForTicketRecord::startTime, text); };
    // 15:06 at +08:00 is 07:06 UTC. Formatting that instant with the client's own function keeps
    // the test independent of the time zone it runs in.
    const QString localTime = DateUtils::formatDateTime(QDateTime({2015, 8, 17}, {7, 6}, Qt::UTC));
    // An absent start time and a null one mean different things: the first reads "When full", the
    // second "-".
    ASSERT_THAT(reply.resultList, ElementsAre(starts("When full"), starts("-"), starts(localTime)));
    EXPECT_EQ(reply.resultList[0].currentPlayer, "3/20");
    // With no errorCode in the reply the value is -1; a reply that has one, like the 5 below,
    // gives no results even if items came with it.
    EXPECT_EQ(reply.errorCode, -1);

    const auto refusal = loaded<TournamentInfoForTicketData>("{'errorCode': 5, 'items': [{}]}");
    EXPECT_EQ(refusal.errorCode, 5);
    EXPECT_THAT(refusal.resultList, IsEmpty());
}

TEST_F(Replies, AClaimedBonusNoLongerExpires) {
    const auto bonus = loaded<BonusWalletRollOverRecord>(R"({'status': 'CLAIM', 'bonusAmount': 1500,
        'expireTime': ['2015-08-17T15:06:00.000+08:00'], 'fppCollected': 12.5, 'fppRequired': 100})");
    // The message does carry an expiry time, but a claimed bonus hides it.
    EXPECT_EQ(bonus.expireTime, "-");
    EXPECT_EQ(bonus.fppInfo, "12.5/100");
    EXPECT_EQ(bonus.bonusAmountStr(), "¥\u00A01,500.00");
    // Success means that the balance is present, whatever its amount: 0 still counts, and an empty
    // reply does not.
    EXPECT_TRUE(loaded<ClaimBonusWalletRolloverData>("{'bonusWalletBalance': 0}").succeeded);
    EXPECT_FALSE(loaded<ClaimBonusWalletRolloverData>("{}").succeeded);
}

TEST_F(Replies, APageOfBonusesHoldsNoMoreThanWasAskedFor) {
    QByteArrayList bonuses;
    bonuses.fill("{'rolloverId': 4, 'createdTime': ['2015-08-17T15:06:00.000+08:00']}", 20'000);
    const auto page =
        loaded<RefreshBonusWalletRolloverData>("{'totalCount': 20000, 'resultList': [" + bonuses.join(',') + "]}");
    // Only the records are cut to a page. The total stays at the server's 20,000, since it counts
    // all bonuses and not those in this reply.
    EXPECT_EQ(page.resultList.size(), size_t(RefreshBonusWalletRolloverData::RECORDS_A_PAGE));
    EXPECT_EQ(page.totalCount, 20'000);
}

TEST_F(Replies, AStoreItemIsForARangeOfLevels) {
    // The levels have to be in place before an item is loaded, because its range is written with
    // their names.
    ReferenceData::Obj().systemConfig = loaded<SystemConfigData>(
        "{'vipLevels': [{'id': 1002, 'levelName': 'Fire'}, {'id': 1004, 'levelName': 'Wind'}]}");
    FPPItemStoreData item;
    item.User = &UserData::player();
    // Both ends of the range are included: 1002 and 1004 may buy, while 1001 and 1005 may not.
    for (const auto& [level, allowed] : {std::pair{1001, false}, {1002, true}, {1004, true}, {1005, false}}) {
        UserData::player().vipLevel.id = level;
        // Whether the player can buy is worked out during the load, so the user and the level are
        // set first and the item is loaded again for each level.
        item.loadFrom(json("{'vipDownboundId': 1002, 'vipUpboundId': 1004}"));
        EXPECT_EQ(item.isCanBuy, allowed) << level;
    }
    EXPECT_EQ(item.restrictLevel, "Fire to Wind");
    // Neither a price nor an expiry time was sent, and both have a wording of their own instead of
    // an empty text.
    EXPECT_EQ(item.requiredFppStr, "Free");
    EXPECT_EQ(item.itemExpiredTime, "Never");
}

TEST_F(Replies, TheLinesOfAHandKnowItsDealerAndTheirAwards) {
    // The dealer is named once for the whole hand and passed on to every line, so a line can be
    // shown without its parent.
    const auto detail = loaded<HistoryDetailOutData>(R"({'dealerId': 8, 'recordList': [{'player': 'Jun'},
        {'award': {}}, {'award': {'reward': 50, 'moneyType': 'CASH', 'ticketAmount': 2}}]})");
    const auto won = [](const char* text) { return Field(&PlayerWinLoseRecordData::award, text); };
    // No award at all reads "-", an empty award gives an empty text, and a full one is written as
    // in the tournament lists.
    ASSERT_THAT(detail.recordList, ElementsAre(won("-"), won(""), won("50 RMB and 2 tickets")));
    EXPECT_EQ(detail.recordList[0].playerName, "Jun");
    EXPECT_EQ(detail.recordList[2].dealerId, 8);
    EXPECT_EQ(detail.tournamentName, "Tournament");
}

TEST_F(Replies, TheLeaderboardIsInTheOrderOfRanks) {
    // The ranks are compared as numbers, even the one sent as text; compared as text, 10 would
    // come before 9.
    const auto board = loaded<LeaderBoardData>("{'items': [{'rank': 10}, {'rank': '9'}, {'rank': 1}]}");
    const auto ranked = [](int rank) { return Field(&LeaderBoardPlayerData::rank, rank); };
    EXPECT_THAT(board.items, ElementsAre(ranked(1), ranked(9), ranked(10)));
    EXPECT_FALSE(board.serverTime.isValid());
}

} // namespace vx

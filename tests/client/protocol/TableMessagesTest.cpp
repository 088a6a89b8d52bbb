/*
 * Checks how the content of table messages is turned into records, including content of the wrong
 * shape or size. Most tests go through at(), which wraps a body and a table id in an envelope and
 * decodes it, so the id can also choose the game whose format applies. A record that could not be
 * read is recognised by its empty tableActorId. Where a record is wanted without a table, loaded()
 * reads the content alone.
 */
#include "client/protocol/Message.h"
#include "client/protocol/NiuniuMessages.h"
#include "client/protocol/SessionMessages.h"
#include "client/protocol/SolvarraMessages.h"
#include "support/ModelTest.h"

namespace vx {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace {

// The two ids differ just in their first part, and that is what makes one code read in two formats
// below.
constexpr const char* NIUNIU = "NIUNIU_normalTable_1_1";
constexpr const char* SOLVARRA = "VTRX_normalTable_1_1";

// Sends the body as first item and the table id as second, the form content takes when a frame has
// an actor id. The body must be valid JSON once its single quotes are replaced.
template <typename Record>
Record at(const QByteArray& table, const QByteArray& body) {
    const Envelope envelope{QString::fromUtf8(Record::code), table, json('[' + body + ", '" + table + "']")};
    // Returns a copy, because the decoded message is a temporary that ends with this statement.
    return *Message::decode(envelope).as<Record>();
}

/// A JSON list of `count` copies of `element`.
QByteArray copies(int count, const QByteArray& element) {
    QByteArrayList elements;
    // Given a size, fill also resizes the list, which is empty until then.
    elements.fill(element, count);
    return '[' + elements.join(',') + ']';
}

} // namespace

using TableMessages = ModelTest;

TEST_F(TableMessages, ThreeMessagesAreReadByTheTablesGame) {
    // One game sends a bare countdown, the other a list of user, time, lowest bet and lowest
    // raise.
    EXPECT_EQ(at<BetNoticeData>(NIUNIU, "7").countdown, 7);
    const auto notice = at<BetNoticeData>(SOLVARRA, "[8, 15, 2, 4.5]");
    EXPECT_EQ(std::tuple(notice.userId, notice.time, notice.lowestBetAmount, notice.lowestRaiseAmount),
              std::tuple(8, 15, 2, 4.5));

    // The object's keys are user ids. They become two lists in step with each other, so a
    // multiplier of 0 has to keep its place.
    const auto multipliers = at<BetBroadCastData>(NIUNIU, "{'8': 3, '9': 0}");
    EXPECT_THAT(multipliers.userIdList, ElementsAre(8, 9));
    EXPECT_THAT(multipliers.amountList, ElementsAre(3, 0));
    EXPECT_EQ(at<BetBroadCastData>(SOLVARRA, "[8, 12.5]").amount, 12.5);

    const auto snatched = at<DealerNoticeData>(NIUNIU, "[8, [8, 9], 2]");
    EXPECT_THAT(snatched.snatchingIds, ElementsAre(8, 9));
    EXPECT_EQ(snatched.animationCountdownSec, 2);
    // Position and dice number arrive counted from 0 and are stored counted from 1: 0 becomes 1
    // and 3 becomes 4. A missing number stays -1 and is not shifted.
    const auto diced = at<DealerNoticeData>(SOLVARRA, "[8, 0, 3]");
    EXPECT_EQ(std::pair(diced.lastDealerPosition, diced.randomNumber), std::pair(1, 4));
    EXPECT_EQ(at<DealerNoticeData>(SOLVARRA, "[8]").randomNumber, -1);
}

TEST_F(TableMessages, AmountsAndUsersStandInTheServersOrder) {
    // These two messages carry the same pair in opposite order: here the amount comes first, in
    // the rebuy the user.
    const auto returned = at<ReturnMoneyData>(SOLVARRA, "[12.5, 42]");
    EXPECT_EQ(std::pair(returned.money, returned.userId), std::pair(12.5, 42));
    const auto rebuy = at<PlayerRebuyData>(SOLVARRA, "[42, 12.5]");
    EXPECT_EQ(std::pair(rebuy.buyInAmount, rebuy.userId), std::pair(12.5, 42));
}

TEST_F(TableMessages, AMessageThatCannotBeReadIsNoTables) {
    // The one readable body, for contrast: with a player present the table id is kept.
    EXPECT_EQ(at<PlayerJoinTableData>(NIUNIU, "[{'userId': 8}, 2]").tableActorId, NIUNIU);
    EXPECT_EQ(at<PlayerJoinTableData>(NIUNIU, "[null, 2]").tableActorId, "");
    EXPECT_EQ(at<PlayerRebuyData>(NIUNIU, "8").tableActorId, "");
    EXPECT_EQ(at<GameStartData>(NIUNIU, "[2]").tableActorId, "");
    EXPECT_EQ(at<PotInfoData>(SOLVARRA, "{}").tableActorId, "");
    EXPECT_EQ(at<DrawNoticeData>(SOLVARRA, "5").tableActorId, "");

    // The id of the envelope is kept even when the content fails; it is tableActorId that tells
    // whether the record may be used.
    const auto update = at<TableUpdateData>(NIUNIU, "{}");
    EXPECT_EQ(update.actorId, NIUNIU);
    EXPECT_EQ(update.tableActorId, "");
}

TEST_F(TableMessages, AnUpdateLeavesTheRegistryAlone) {
    EXPECT_EQ(at<TableUpdateData>(NIUNIU, "{'roomCategoryId': 'room', 'state': 'finish'}").state, "finish");
    // Decoding fills a record of its own and must not enter a table under this id.
    EXPECT_FALSE(BaseTableData::hasItemByActorId(NIUNIU));
}

TEST_F(TableMessages, OnlyASnapshotTellsTheWalletOfAJoin) {
    const QByteArray player = "{'userId': 8, 'chips': 30, 'buyInCashType': 'REAL_CASH', 'vipLevel': {'id': 1002}}";
    // The lowest 32-bit integer as position must end as no seat. The player's wallet is present in
    // the content but is not taken over.
    auto join = at<PlayerJoinTableData>(NIUNIU, '[' + player + ", -2147483648]");
    EXPECT_EQ(join.serverPos, NO_SEAT);
    EXPECT_EQ(join.buyInCashType, Wallet::None);

    // Starts from a fresh record, so that nothing read above can pass for a result of the call
    // below.
    join = {};
    join.loadFromData(loaded<SeatedPlayerData>(player), 4, SOLVARRA);
    EXPECT_EQ(std::tuple(join.userId, join.chips, join.serverPos, join.vipLevel.id), std::tuple(8, 30, 4, 1002));
    EXPECT_EQ(join.buyInCashType, Wallet::Cash);
}

TEST_F(TableMessages, OnlyAClearYesSnatchesTheDeal) {
    for (const QByteArray yes : {"true", "'true'"})
        EXPECT_EQ(at<PlayerSnatchDealerData>(NIUNIU, "{'snatch': " + yes + '}').snatch, SnatchChoice::Dealer);
    // Anything but true, as a boolean or as text, rejects, even the number 1.
    for (const QByteArray no : {"false", "'false'", "null", "1"})
        EXPECT_EQ(at<PlayerSnatchDealerData>(NIUNIU, "{'snatch': " + no + '}').snatch, SnatchChoice::Reject);
}

TEST_F(TableMessages, BlindsWithoutATypeOrAnAmountAreSkipped) {
    // Seat by seat: 7 has an amount of 0, 9 has no type and 10 is null, so just 8 remains. Its
    // amount is read from text, and its type loses the capitals and the underscore.
    const auto blinds = at<BlindBetData>(SOLVARRA, R"({'7': {'blindType': 'ANTE', 'blindValue': 0},
        '8': {'blindType': 'BIG_BLIND', 'blindValue': '20'}, '9': {'blindValue': 10}, '10': null})");
    ASSERT_EQ(blinds.items.size(), 1u);
    EXPECT_EQ(std::tuple(blinds.items[0].userId, blinds.items[0].currState, blinds.items[0].amount),
              std::tuple(8, "bigblind", 20));
}

TEST_F(TableMessages, PotsKnowTheirSeats) {
    const auto pots = at<PotInfoData>(
        SOLVARRA, "{'potList': [{'potId': 0, 'positionList': [5, 0, 9]}, {'potId': 1, 'potAmount': 4}]}");
    // Position 9 lies beyond the table and becomes NO_SEAT in its place instead of being dropped.
    EXPECT_THAT(pots.getPotPositionList(0), Optional(ElementsAre(5, 0, NO_SEAT)));
    // A pot without positions and a pot that does not exist both give no list, which is not the
    // same as an empty one.
    EXPECT_FALSE(pots.getPotPositionList(1));
    EXPECT_FALSE(pots.getPotPositionList(2));
    EXPECT_FALSE(pots.flyInCurrentPotBetList);
}

TEST_F(TableMessages, DrawsAndDiscardsComeInSeveralForms) {
    EXPECT_EQ(at<DrawNoticeAgainData>(SOLVARRA, "5").time, 5);
    EXPECT_EQ(at<DrawNoticeAgainData>(SOLVARRA, "[5]").time, 5);
    // A value of 0 does not count as a tile, so the number comes from the other key.
    EXPECT_EQ(at<DrawNoticeData>(SOLVARRA, "[{'value': 0, 'tile': 23}, 9]").tileData.value, 23);
    // The second discard names no user and gets -1, which keeps users and tiles in step.
    EXPECT_THAT(at<DiscardOutData>(SOLVARRA, "[{'value': 11, 'userId': 8}, {'value': 12}]").userIdList,
                ElementsAre(8, -1));
    EXPECT_THAT(at<DiscardOutData>(SOLVARRA, "null").tileList, IsEmpty());
}

TEST_F(TableMessages, NoListHoldsMoreThanATableHasSeatsOrAHandPieces) {
    const QByteArray card = "{'value': 101}";
    // Gives the size of each group, so that a cut inside a group shows as well.
    const auto sizesOf = [](const Hand& hand) {
        std::vector<size_t> sizes;
        std::ranges::transform(hand, std::back_inserter(sizes), &std::vector<int>::size);
        return sizes;
    };
    EXPECT_THAT(sizesOf(at<InitHandData>(NIUNIU, copies(1, copies(20'000, card))).handCardValues), ElementsAre(20));
    // The limit of 20 pieces holds for the hand as a whole: three groups of 9 make 27, so the last
    // is cut to 20 - 9 - 9 = 2.
    EXPECT_THAT(sizesOf(at<InitHandData>(SOLVARRA, copies(3, copies(9, card))).handTileValues), ElementsAre(9, 9, 2));
    // The number of groups is limited too, here to 20 groups of one piece.
    EXPECT_EQ(at<InitHandData>(SOLVARRA, copies(20'000, copies(1, card))).handTileValues.size(), 20u);

    const auto results = at<GameFinishData>(NIUNIU, copies(200, "{'handCards': " + copies(30, copies(1, card)) + '}'));
    ASSERT_EQ(results.items.size(), size_t(SEATS_PER_TABLE));
    EXPECT_EQ(results.items[0].handCardValues.size(), 20u);

    // Nine equal positions are cut to six by count; repeated seats are not merged.
    const QByteArray pot = "{'potId': 0, 'positionList': " + copies(9, "1") + '}';
    const auto pots = at<PotInfoData>(SOLVARRA, "{'potList': " + copies(2'000, pot) +
                                                    ", 'flyInCurrentPotBetList': " + copies(2'000, "{}") + '}');
    EXPECT_EQ(pots.potList.size(), size_t(SEATS_PER_TABLE));
    EXPECT_THAT(pots.getPotPositionList(0), Optional(ElementsAre(1, 1, 1, 1, 1, 1)));
    EXPECT_EQ(pots.flyInCurrentPotBetList->size(), size_t(SEATS_PER_TABLE));
}

TEST_F(TableMessages, AnErrorIsATablesOnlyWhenItNamesOne) {
    const auto error = at<ErrorMessageData>(NIUNIU, "'BuyinRangeError'");
    EXPECT_EQ(error.errorCode, "buyinrangeerror");
    EXPECT_EQ(error.tableActorId, NIUNIU);
    // The same kind of content without a table id beside it: the code is still read, and the error
    // belongs to no table.
    EXPECT_EQ(loaded<ErrorMessageData>("'LoginFailed'").errorCode, "loginfailed");
    EXPECT_EQ(loaded<ErrorMessageData>("'LoginFailed'").tableActorId, "");
}

} // namespace vx

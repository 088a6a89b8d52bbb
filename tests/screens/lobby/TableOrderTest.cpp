/*
 * Checks that listedItems puts a tournament list into one fixed order whatever order the items
 * arrive in. Each test makes its items from first to last as they should be listed, so the making
 * order is itself the expected result. The fixture's add keeps a pointer to every item in items,
 * and the final check shuffles copies of that list and compares each sorted copy with it.
 * Registrations have to be entered before that check, because the sort reads them.
 */
#include "screens/lobby/list/TableOrder.h"

#include "client/model/TournamentData.h"
#include "engine/base/Numbers.h"
#include "support/EngineTest.h"

#include <random>

namespace vx {
namespace {

class TableOrder : public EngineTest {
protected:
    // Each fee becomes one registration option, and the same number serves as registerFee and
    // ticketId, so a TICKET entry needs no second argument.
    TournamentData& tournament(const QString& state, quint32 color = 1,
                               const std::vector<std::pair<const char*, int>>& fees = {}) {
        auto& item = add<TournamentData>("NIUNIU_tournament_");
        item.state = state;
        item.tableInfo.colorCode = color;
        for (const auto& [type, fee] : fees) {
            item.registerOptionsData.emplace_back().loadFrom(
                QJsonObject{{"optionId", 1}, {"feeType", type}, {"registerFee", fee}, {"ticketId", fee}});
        }
        return item;
    }

    TableInfoData& table(const QString& game) {
        TableInfoData& info = add<RealTableData>(game + "_tourTable_7_").tableInfo;
        info.creatorActorId = game + "_tournament_7";
        return info;
    }

    /// The items were made in the order in which they belong.
    void expectOrderOfMakingAfterAnyShuffle() {
        // The fixed seed makes a failure repeatable. Twenty shuffles matter because a comparison
        // that contradicts itself, as plain comparisons with NaN can, may still sort one
        // particular input correctly.
        std::mt19937 random(7);
        for (int round = 0; round < 20; ++round) {
            auto shuffled = items;
            std::ranges::shuffle(shuffled, random);
            ASSERT_EQ(listedItems(shuffled, TableListView::Tournaments, registrations), items);
        }
    }

    std::vector<BaseTableData*> items;
    RegisteredTourInfosData registrations;

private:
    template <typename Kind>
    Kind& add(const QString& prefix) {
        // The suffix is the running number of the item, counted from one, which keeps the ids
        // distinct within a test.
        auto& item = BaseTableData::requireItem<Kind>(prefix + numberText(double(items.size() + 1)));
        items.push_back(&item);
        return item;
    }
};

TEST_F(TableOrder, TournamentsGoByRegistrationStateColourAndFees) {
    // The upper-case state and the high colour 9 show that neither pushes a registered open
    // tournament down from first place.
    registrations.AddTourActorId(tournament("REGISTERING", 9).actorId);
    tournament("unheard of");
    tournament("announce");
    tournament("registering");
    // Within colour 1 the order runs from no fee through FPP, TICKET and CASH. Type weighs more
    // than amount, since FPP 5 precedes TICKET 2, and a second fee puts CASH 10 plus TICKET 1
    // between CASH 10 and CASH 20.
    tournament("registering", 1, {{"FPP", 5}});
    tournament("registering", 1, {{"TICKET", 2}});
    tournament("registering", 1, {{"CASH", 10}});
    tournament("registering", 1, {{"CASH", 10}, {"TICKET", 1}});
    tournament("registering", 1, {{"CASH", 20}});
    tournament("registering", 2);
    // Being registered does not lift a running tournament over the open ones: it still comes after
    // the unregistered colour 2 item.
    registrations.AddTourActorId(tournament("running").actorId);
    tournament("cancelled");
    expectOrderOfMakingAfterAnyShuffle();
}

TEST_F(TableOrder, MixedKindsAndBrokenAmountsStillHaveOneOrder) {
    tournament("cancelled");
    // The bet decides first and the join amount breaks ties, so 2/60 precedes 10/30 although 60 is
    // more than 30. The NaN bet must have a fixed place too, ahead of the numbers.
    for (const auto& [bet, join] : {std::pair{NOT_A_NUMBER, 5.}, {2., 60.}, {10., 30.}, {10., 150.}}) {
        TableInfoData& info = table("NIUNIU");
        info.minBetAmount = bet;
        info.minJoinAmount = join;
    }
    // Here the big blind decides before the small one: 2/2 precedes 1/4, and 1/4 precedes 2/4.
    for (const auto& [small, big] : {std::pair{2., 2.}, {1., 4.}, {2., 4.}})
        table("VTRX").currentBlindInfo.loadFrom(QJsonObject{{"smallBlind", small}, {"bigBlind", big}});
    table("OTHER");
    expectOrderOfMakingAfterAnyShuffle();
}

} // namespace
} // namespace vx

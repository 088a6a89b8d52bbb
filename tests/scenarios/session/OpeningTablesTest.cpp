#include "client/model/TournamentData.h"
#include "client/protocol/GameScreenData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/ITableScreens.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class BareTable final : public IGameScreen {
public:
    int bindings = 0;

    void Initialise(RealTableData&, const QString& viewName, const QString&) override {
        setName(viewName);
        ++bindings;
    }
    void RefreshUser(bool) override {}
    void refreshTableData(RealTableData&) override {}
    void onReconnect(const TableReconnectMessageData&) override {}
    void DisplayNextBlindUpdate(bool, const BlindInfoData&) override {}
    void clickSitDownHandler(int) override {}
    void CloseBuyinForm() override {}
    QString tableActorId() const override { return name(); }
    QString fullDisplayName() const override { return {}; }
    GameScreenData& gameData() override { return data; }

private:
    GameScreenData data;
};

struct NiuniuOnly final : ITableScreens {
    std::shared_ptr<IGameScreen> Get(const QString& gameCode) override {
        return gameCode == "NIUNIU" ? make<BareTable>() : nullptr;
    }
};

struct RecordingSummary final : ITableSummary {
    void AddAvailableTable(const QString& actorId) override { calls << "add " + actorId; }
    void ChangeGameScreenByActorId(const QString& actorId) override { calls << "show " + actorId; }
    QStringList calls;
};

class OpeningTables : public Scenario {
protected:
    OpeningTables() {
        start();
        Runtime::install<ITableScreens, NiuniuOnly>();
        summary = &Runtime::install<ITableSummary, RecordingSummary>();
    }

    static std::shared_ptr<IGameScreen> open(const QString& actorId) {
        return ShareScreenHandler::GetGameScreenByTable(BaseTableData::requireItem<RealTableData>(actorId));
    }

    const QString first = "NIUNIU_tourTable_5_1";
    const QString second = "NIUNIU_tourTable_5_2";
    RecordingSummary* summary = nullptr;
};

TEST_F(OpeningTables, ATableOpensOnceAndIsThenBoundAgainAndBroughtForward) {
    const auto screen = open(first);
    EXPECT_EQ(Director::instance().GetFocusScreen(), screen.get());
    EXPECT_EQ(open(first), screen);
    EXPECT_EQ(open("CHESS_normalTable_1_1"), nullptr);

    EXPECT_THAT(Director::instance().screens(), SizeIs(2));
    EXPECT_EQ(static_cast<BareTable&>(*screen).bindings, 2);
    EXPECT_THAT(summary->calls, ElementsAre("add " + first, "show " + first, "add " + first));
}

TEST_F(OpeningTables, OnlyScreensOnTheStackAreFound) {
    auto& tournament = BaseTableData::requireItem<TournamentData>("NIUNIU_tournament_5");
    tournament.TableActorIdList = {first, "nonsense", second};
    const auto closed = open(first), stillOpen = open(second);
    Director::instance().remove(*closed);

    EXPECT_EQ(ShareScreenHandler::GetExistingScreenByTableActorId(first), nullptr);
    EXPECT_THAT(ShareScreenHandler::findMyGamesByTournamentActorId(tournament.actorId), ElementsAre(stillOpen));
    EXPECT_THAT(ShareScreenHandler::findMyGamesByTournamentActorId(second), IsEmpty());
}

} // namespace
} // namespace vx

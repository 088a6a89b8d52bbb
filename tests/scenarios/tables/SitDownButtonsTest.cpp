#include "screens/niuniu/NNGameScreen.h"
#include "screens/solvarra/SVGameScreen.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {
namespace {

/// Users 1 and 2 sit at places 0 and 3, so the other four places offer their buttons.
class SitDownButtonsOnATallStage : public Scenario {
protected:
    SitDownButtonsOnATallStage() { options.windowSize = QSize(1024, 900); }

    /// An empty seat is hidden, but keeps its place. The button stands on the middle of the seat's plate, to a pixel
    /// or two.
    template <typename SeatManager>
    static void expectEachButtonOnItsSeat(const SeatManager& seats) {
        for (const int place : {1, 2, 4, 5}) {
            const QPointF button = middleOf("sit" + QString::number(place));
            const QPointF seat = seats.seatAt(place).childByName("insideFrame")->boundsIn(stage()).center();
            EXPECT_NEAR(button.x(), seat.x(), 3) << place;
            EXPECT_NEAR(button.y(), seat.y(), 3) << place;
        }
    }
};

TEST_F(SitDownButtonsOnATallStage, LieOnTheirSeatsAtTheTileTable) {
    options.deployment = SolvarraScript::EDITION;
    logIn();
    const SolvarraScript table{*this};
    table.watch();
    expectEachButtonOnItsSeat(*table.screen().seats);
}

TEST_F(SitDownButtonsOnATallStage, LieOnTheirSeatsAtTheCardTable) {
    logIn();
    const NiuniuScript table{*this};
    table.watch();
    expectEachButtonOnItsSeat(*table.screen().seats);
}

} // namespace
} // namespace vx

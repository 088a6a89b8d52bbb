#include "screens/table/QuitQuestion.h"

#include "client/config/Language.h"
#include "client/session/Director.h"
#include "client/widgets/Helpers.h"
#include "screens/table/TableScreen.h"

namespace vx {

namespace {

std::vector<std::shared_ptr<TableScreen>> openTables() {
    std::vector<std::shared_ptr<TableScreen>> tables;
    for (const auto& screen : Director::instance().gameScreens()) {
        if (auto table = std::dynamic_pointer_cast<TableScreen>(screen))
            tables.push_back(std::move(table));
    }
    return tables;
}

/// Whatever they are doing there: playing the hand, sitting out or waiting for the next. The tables are looked up as
/// the player agrees, as they may have changed while the question was open.
void giveUpEveryCashSeat() {
    for (const auto& table : openTables()) {
        if (table->holdsSeat())
            table->leaveAsTheClientQuits();
    }
}

} // namespace

bool QuitQuestion::mayClose(std::function<void()> closeAfterAll) {
    std::vector<std::shared_ptr<TableScreen>> playing = openTables();
    std::erase_if(playing, [](const auto& table) { return !table->playsRunningHand(); });
    if (playing.empty())
        return true;
    if (!question.expired())
        return false;

    // Only a cash table takes the seat away; a tournament keeps it and plays on without him.
    const bool givesUpSeats =
        std::ranges::any_of(playing, [](const auto& table) { return !table->gameData().IsTourTable(); });
    answer.end();
    const auto quit = [givesUpSeats, closeAfterAll = std::move(closeAfterAll)] {
        if (givesUpSeats)
            giveUpEveryCashSeat();
        closeAfterAll();
    };
    question =
        Helpers::PopUpConfirmation(Language::Obj().text(givesUpSeats ? "quitwithgame" : "quitwithtournamentgame"),
                                   {.onOk = {answer, quit}, .font = MessageFont::Game});
    return false;
}

} // namespace vx

#include "screens/table/QuitQuestion.h"

#include "client/config/Language.h"
#include "client/session/Director.h"
#include "client/widgets/Helpers.h"
#include "screens/table/TableScreen.h"

namespace vx {

namespace {

std::vector<std::weak_ptr<TableScreen>> tablesInARunningHand() {
    std::vector<std::weak_ptr<TableScreen>> tables;
    for (const auto& screen : Director::instance().gameScreens()) {
        if (auto table = std::dynamic_pointer_cast<TableScreen>(screen); table && table->playsRunningHand())
            tables.push_back(table);
    }
    return tables;
}

} // namespace

bool QuitQuestion::mayClose(std::function<void()> closeAfterAll) {
    const std::vector<std::weak_ptr<TableScreen>> tables = tablesInARunningHand();
    if (tables.empty())
        return true;
    if (!question.expired())
        return false;

    // Only a cash table takes the seat away; a tournament keeps it and plays on without him.
    const bool givesUpASeat = std::ranges::any_of(tables, [](const auto& table) {
        const auto screen = table.lock();
        return screen && !screen->gameData().IsTourTable();
    });
    answer.end();
    const auto leave = [tables, closeAfterAll = std::move(closeAfterAll)] {
        for (const auto& table : tables) {
            if (const auto screen = table.lock())
                screen->leaveAsTheClientQuits();
        }
        closeAfterAll();
    };
    question =
        Helpers::PopUpConfirmation(Language::Obj().text(givesUpASeat ? "quitwithgame" : "quitwithtournamentgame"),
                                   {.onOk = {answer, leave}, .font = MessageFont::Game});
    return false;
}

} // namespace vx

/*
 * Checks that Return does the work of the default button in five dialogs. Each entry of the table
 * pairs a name with a function that opens its dialog and returns the request expected from it. The
 * one parameterized test opens the dialog, clears the requests made on the way, presses Return,
 * then expects that single request and no dialog left.
 */
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;

struct Dialog {
    const char* name;
    /// Opens the dialog, and gives the request that its default button sends.
    QJsonArray (*open)(ScriptedClient& client);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Dialog's namespace.
// Failures then show the name instead of raw bytes.
void PrintTo(const Dialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

class EnterKey : public Scenario, public testing::WithParamInterface<Dialog> {
protected:
    EnterKey() {
        options.deployment = SolvarraScript::EDITION;
        logIn();
    }
};

/// Opens the buy-in form of seat 1, and gives the table's id.
template <typename Script>
QString openBuyIn(ScriptedClient& client, double least, double most) {
    // The script object ends with this function while the form stays open, so callers get the id
    // by value.
    Script table(client);
    table.watch();
    client.tap("sit1");
    client.server.send("buyinRange", buyinRange(table.id, least, most));
    return table.id;
}

/// Both games' tables, in an edition that has both.
const Dialog DIALOGS[]{
    {"StandingUp",
     [](ScriptedClient& client) {
         NiuniuScript table(client);
         table.seatPlayer();
         client.tap("optionButton");
         client.tap("standupButton");
         return QJsonArray{"quitTableConfig", table.id};
     }},
    {"Leaving",
     [](ScriptedClient& client) {
         NiuniuScript table(client);
         table.watch();
         client.tap("quitBtn");
         return QJsonArray{"quitObserveTable", table.id};
     }},
    {"AChosenBuyIn",
     [](ScriptedClient& client) {
         const QString tableId = openBuyIn<NiuniuScript>(client, 150, 3000);
         // Five hands at the least buy-in of 150 make 750, which the request carries without
         // decimals.
         client.tapText("5 hands\n750.00");
         return QJsonArray{"joinRegularTable", tableId, "750", 1, "REAL_CASH"};
     }},
    {"ATypedBuyIn",
     [](ScriptedClient& client) {
         const QString tableId = openBuyIn<NiuniuScript>(client, 150, 3000);
         client.type("briAmt", "400");
         return QJsonArray{"joinRegularTable", tableId, "400", 1, "REAL_CASH"};
     }},
    {"TheTileBuyIn",
     [](ScriptedClient& client) {
         // Nothing is chosen or typed, so the request carries the least amount, 100. This table's
         // request names BONUS_WALLET where the other buy-ins name REAL_CASH.
         return QJsonArray{"joinRegularTable", openBuyIn<SolvarraScript>(client, 100, 2000), "100", 1, "BONUS_WALLET"};
     }},
};

INSTANTIATE_TEST_SUITE_P(OfEveryQuestionAndForm, EnterKey, testing::ValuesIn(DIALOGS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EnterKey, PressesTheDefaultButton) {
    const QJsonArray expected = GetParam().open(*this);
    // Opening a dialog may itself send requests, so they are dropped here, after `open` and before
    // the key.
    server.clearRequests();
    pressKey(Qt::Key_Return);
    EXPECT_THAT(server.requests(), ElementsAre(expected));
    EXPECT_THAT(dialogs(), IsEmpty());
}

} // namespace
} // namespace vx

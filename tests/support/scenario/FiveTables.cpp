/*
 * Prepares the scripts of several tables that differ in name, lowest bet and opponent, so that a
 * test can tell them apart. The constructor only describes the tables; `seatPlayer` then takes the
 * player to the first `count` of them.
 */
#include "support/scenario/FiveTables.h"

#include "screens/niuniu/NNGameScreen.h"

namespace vx {

FiveTables::FiveTables(ScriptedClient& client) {
    const QStringList names{"Amber Hall", "Lotus Court", "Peony Room", "Phoenix", "Imperial"};
    for (int number = 0; number < COUNT; ++number) {
        // The first table is number 160 with a lowest bet of 10 and an opponent with 500 chips;
        // the fifth is 164 with 50 and 504.
        NiuniuScript& table = tables.emplace_back(client, QString("NIUNIU_normalTable_%1_1").arg(160 + number));
        table.settings["displayName"] = names[number];
        table.settings["minBetAmount"] = 10 * (number + 1);
        table.seating = {{0, samples::seatedPlayer(opponentAt(number), {{"chips", 500 + number}})}};
    }
}

void FiveTables::seatPlayer(int count) {
    for (int number = 0; number < count; ++number)
        (*this)[number].seatPlayer(number + 1, 1000 * (number + 1));
}

int FiveTables::inFront() const {
    // `isOpen` is checked first, so `screen` is asked only of open tables. The result is an index
    // from 0, or -1 if no table is shown.
    const auto shown = std::ranges::find_if(
        tables, [](const NiuniuScript& table) { return table.isOpen() && table.screen().isShown(); });
    return shown == tables.end() ? -1 : int(shown - tables.begin());
}

} // namespace vx

/*
 * Turns the bodies of Solvarra table messages into typed fields. Seats pass through `seatOf`, and
 * two lists are optional, so that a body without them differs from one that sends them empty.
 */
#include "client/protocol/SolvarraMessages.h"

namespace vx {

void BlindBetData::read(const Json& body) {
    items.clear();
    for (const auto& [userId, entry] : body.members()) {
        // The member's key is the user id as text, so `"17": {...}` is loaded for user 17. An
        // entry that fails to load is left out.
        if (UserBlindData blind; blind.loadFrom(entry, toInt32(parseNumber(userId))))
            items.push_back(blind);
    }
}

bool PotInfoData::PotData::loadFrom(const Json& data) {
    potId = data["potId"].integer();
    potAmount = data["potAmount"].number();
    // Reset first, so that loading again without an array leaves no positions from the load
    // before.
    positionList.reset();
    if (const Json positions = data["positionList"]; positions.isArray())
        std::ranges::transform(positions.items(SEATS_PER_TABLE), std::back_inserter(positionList.emplace()), seatOf);
    return true;
}

bool PotInfoData::FlyInBetData::loadFrom(const Json& data) {
    userId = data["userId"].integer();
    position = seatOf(data["position"]);
    betAmount = data["betAmount"].number();
    return true;
}

void PotInfoData::read(const Json& body) {
    // Each seat makes at most one pot, by going all in, and makes one bet.
    loadEach(potList, body.required("potList", "PotInfo"), SEATS_PER_TABLE);
    flyInCurrentPotBetList.reset();
    if (const Json bets = body["flyInCurrentPotBetList"]; bets.exists())
        loadEach(flyInCurrentPotBetList.emplace(), bets, SEATS_PER_TABLE);
}

std::optional<std::vector<int>> PotInfoData::getPotPositionList(int potId) const {
    // Nothing comes back both for an unknown pot and for one that came without positions. If an id
    // repeats, the first pot counts.
    const auto pot = std::ranges::find(potList, potId, &PotData::potId);
    return pot == potList.end() ? std::nullopt : pot->positionList;
}

void DrawNoticeData::read(const Json& body) {
    tileData.loadFrom(asObject(body[0]));
    time = body[1].number();
}

void DiscardOutData::read(const Json& body) {
    loadEach(tileList, body);
    userIdList.clear();
    // Taken from the loaded tiles and not from the body, which keeps the two lists in step.
    for (const TileData& tile : tileList)
        userIdList.push_back(tile.userId);
}

} // namespace vx

/*
 * Reads two session messages, one of them straight into the shared player record.
 */
#include "client/protocol/SessionMessages.h"

#include "client/model/UserData.h"
#include "engine/base/Debug.h"

namespace vx {

bool PlayerInfoData::loadFrom(const Json& content) {
    namesPlayer = UserData::player().loadFrom(content);
    if (!namesPlayer && Debug::DEBUG())
        Debug::log("playerInfo names no player, and the player stays as he was");
    return namesPlayer;
}

bool ErrorMessageData::loadFrom(const Json& content) {
    // An array carries the code first and the table's id second; anything else is itself the code.
    errorCode = (content.isArray() ? content[0] : content).text().toLower();
    tableActorId = content[1].text();
    return true;
}

} // namespace vx

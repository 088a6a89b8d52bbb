#include "client/protocol/SessionMessages.h"

#include "client/model/UserData.h"

namespace vx {

bool PlayerInfoData::loadFrom(const Json& content) {
    return UserData::player().loadFrom(content);
}

bool ErrorMessageData::loadFrom(const Json& content) {
    errorCode = (content.isArray() ? content[0] : content).text().toLower();
    tableActorId = content[1].text();
    return true;
}

} // namespace vx

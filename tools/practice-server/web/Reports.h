#pragma once

#include "engine/base/Json.h"
#include "practice-server/House.h"

// The replies of the report endpoints, from the hands that were really played. Play money is left out of them.

namespace vx::practice {

QJsonObject gameHistory(const House& house, const Account& reader, const Json& query);
QJsonObject historyDetail(const House& house, const Account& reader, const Json& query);
QJsonObject transactions(const House& house, const Account& reader, const Json& query);
QJsonObject leaderBoard(const House& house, const Account& reader, const Json& query);

} // namespace vx::practice

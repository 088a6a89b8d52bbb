#pragma once

#include <QString>

namespace vx {

/// Why a new player cannot have this nickname, in the player's language; empty when the server may be asked.
QString objectionToNickname(const QString& nickName);

} // namespace vx

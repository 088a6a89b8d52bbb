#pragma once

#include "client/model/TableData.h"

namespace vx {

/// One room of a game's lobby.
struct RoomData : IData {
    QString id;
    /// Says which room it is: "normal", "sitandgo", "tournament" or "free".
    QString name;
    QString displayName;

    bool loadFrom(const Json& data) override;
};

/// Which id stands for which room, as the server last said.
struct RoomIds {
    static constexpr QLatin1String ROOM_NAME_NORMAL{"normal"};
    static constexpr QLatin1String ROOM_NAME_SITANDGO{"sitandgo"};
    static constexpr QLatin1String ROOM_NAME_TOURNAMENT{"tournament"};
    static constexpr QLatin1String ROOM_NAME_FREE{"free"};

    static RoomIds& Obj();

    QString normal = "VTRX_room3";
    QString sitAndGo = "VTRX_room4";
    QString tournament = "VTRX_room7";
    QString free = "VTRX_room8";

    /// A room that the list lacks keeps its id.
    void learn(const std::vector<RoomData>& rooms);
};

} // namespace vx

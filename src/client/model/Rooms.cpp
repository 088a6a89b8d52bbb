/*
 * Reads the lobby's rooms and keeps the id for each of the four known room names, so that a server
 * list can replace the built-in ids.
 */
#include "client/model/Rooms.h"

#include "engine/base/Runtime.h"

namespace vx {

bool RoomData::loadFrom(const Json& data) {
    id = data["id"].text();
    name = data["name"].text();
    displayName = data["displayName"].text();
    return true;
}

RoomIds& RoomIds::Obj() {
    return Runtime::get<RoomIds>();
}

// Unknown names are ignored, and the last of two equal names wins.
void RoomIds::learn(const std::vector<RoomData>& rooms) {
    for (const RoomData& room : rooms) {
        if (room.name == ROOM_NAME_NORMAL)
            normal = room.id;
        else if (room.name == ROOM_NAME_SITANDGO)
            sitAndGo = room.id;
        else if (room.name == ROOM_NAME_TOURNAMENT)
            tournament = room.id;
        else if (room.name == ROOM_NAME_FREE)
            free = room.id;
    }
}

} // namespace vx

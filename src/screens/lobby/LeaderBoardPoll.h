#pragma once

#include "client/protocol/HttpReplies.h"
#include "engine/base/Callback.h"

namespace vx {

class AlertForm;
struct EndpointReply;

/// Fetches the winners' leaderboard. Each answer also sets the server's clock, or tells of maintenance, which is why
/// the lobby keeps asking although it shows no leaderboard.
class LeaderBoardPoll {
public:
    using Reply = Callback<const LeaderBoardData*>;

    explicit LeaderBoardPoll(LeaderBoardData& board) : board(board) {}

    /// Starts the period anew, or stops. The very first call asks at once, even one that stops.
    void StartRequestOnlinePlayersTimer(bool run);
    /// The answer is null when the leaderboard could not be had. Maintenance gives no answer at all: it only raises
    /// its alert, and leaves the record as it was.
    void requestLeaderBoardData(const QString& type, const Reply& onReply = {});

private:
    bool take(const EndpointReply& reply);
    void showMaintenance();

    LeaderBoardData& board;
    bool wasCalled = false;
    std::weak_ptr<AlertForm> maintenanceAlert;
    Lifetime polling;
    Lifetime replies;
};

} // namespace vx

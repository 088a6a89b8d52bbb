#pragma once

#include "client/model/Records.h"

#include <string_view>

namespace vx {

/// "1 ticket", "3 tickets", "3张门票": the `ticketcount` text. Empty for none.
QString ticketsText(int amount);

/// A tournament ticket that the player owns.
struct TicketData : IData {
    int id = 0;
    QString ticketName;
    QDateTime expireTime;
    int amt = 0;

    bool loadFrom(const Json& data) override;
};

/// What a player won, as rankings and reports show it.
struct PlayerAwardData : IData {
    int ticketId = -1;
    int ticketAmount = -1;
    double reward = 0;
    QString moneyType;

    bool loadFrom(const Json& data) override;

    /// "300 RMB"
    QString getRewardStr() const;
    /// "300 RMB, 1 Ticket"
    QString toString() const;
    /// "300, 1 Ticket"
    QString toStringWithoutUnit() const;
};

/// What the player has just won in a tournament. A load leaves the fields that it lacks as they were.
struct AwardData : IData {
    QString moneyType;
    double reward = 0;
    int ticketId = 0;
    int ticketAmount = 0;

    bool loadFrom(const Json& data) override;
};

/// One row of a tournament's prize schedule.
struct AwardConfigData : IData {
    QString ticketReward;
    /// "1" or "4-10"
    QString playerRankRange;
    /// An amount or a percentage.
    QString reward;
    int ticketId = 0;
    int ticketAmount = 0;
    QString fullRewardText;

    bool loadFrom(const Json& data) override;
};

/// The prizes that a tournament pays while its number of players lies in a range.
struct TournamentRewardData : IData {
    QString playersCountRange;
    int playersCountRangeMin = 0;
    int playersCountRangeMax = 0;
    int totalWinner = 0;
    std::vector<AwardConfigData> awardConfigs;

    bool loadFrom(const Json& data) override;
};

/// A tournament's prize pool as it stands.
struct CurrentAwardInfoData : IData {
    static constexpr std::string_view code = "currentAwardInfo";

    QString actorId;
    int totalRegisterCount = 0;
    /// The guaranteed and the present pool; null texts when the server names none.
    QString minimumPod;
    QString totalPodAmount;
    std::vector<AwardConfigData> awardInfo;

    bool loadFrom(const Json& data) override;

    /// Empty outside the list.
    QString getFullAwardText(int index) const;
};

} // namespace vx

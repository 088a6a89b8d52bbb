#pragma once

#include "client/model/UserData.h"

namespace vx {

// Records of what the operator's HTTP endpoints answer, with their texts ready to show.

/// One item of the points store.
struct FPPItemStoreData : IData {
    static constexpr QLatin1String SUCCESS{"SUCCESS"};
    static constexpr QLatin1String BALANCE_NOT_ENOUGH{"BALANCE_NOT_ENOUGH"};
    static constexpr QLatin1String ITEM_NOT_FOUND{"ITEM_NOT_FOUND"};
    static constexpr QLatin1String ITEM_ALREADY_EXPIRED{"ITEM_ALREADY_EXPIRED"};
    static constexpr QLatin1String LIMITATION_REACHED{"LIMITATION_REACHED"};

    /// The page of the store sets these two before it loads the item.
    const UserData* User = nullptr;
    QString fppType;

    int itemId = 0;
    QString itemName;
    int ticketId = 0;
    QString ticketName;
    QString urlIcon;
    double requiredFpp = 0;
    QString requiredFppStr;
    /// The highest and the lowest VIP level that may buy it.
    int vipUpboundId = 0;
    int vipDownboundId = 0;
    QString vipUpboundName;
    QString vipDownboundName;
    QString restrictLevel;
    bool isCanBuy = false;
    double valueAmount = 0;
    int limitPerDay = 0;
    QString rewardExpiredTime;
    QString itemExpiredTime;

    bool loadFrom(const Json& data) override;
};

/// One player's line in the detail of a hand.
struct PlayerWinLoseRecordData : IData {
    int playerId = 0;
    QString playerName;
    double winLose = 0;
    int place = 0;
    QString award;
    QString awardWithoutUnit;
    int dealerId = -1;
    Hand handTileValues;

    bool loadFrom(const Json& data) override;
};

/// The detail of one played hand.
struct HistoryDetailOutData : IData {
    static constexpr QLatin1String TYPE_CASH{"Cash"};
    static constexpr QLatin1String TYPE_SITNGO{"SitNGo"};
    static constexpr QLatin1String TYPE_TOURNAMENT{"Tournament"};

    QString p2pGameCode;
    QString tableName;
    QString tournamentName;
    int tournamentId = 0;
    double totalPot = 0;
    int matchId = 0;
    QString gameType;
    double tableRake = 0;
    QDateTime startTime;
    QDateTime endTime;
    int dealerId = -1;
    std::vector<PlayerWinLoseRecordData> recordList;

    bool loadFrom(const Json& data) override;
};

/// One entry of the winners' leaderboard.
struct LeaderBoardPlayerData : IData {
    QString nickName;
    double totalAmount = 0;
    QString totalAmountStr;
    int rank = 0;
    QString currency;
    QString countryCode;

    bool loadFrom(const Json& data) override;
};

/// The winners' leaderboard, which also tells the server's time.
struct LeaderBoardData : IData {
    static constexpr QLatin1String ALL{"all"};
    static constexpr QLatin1String DAILY{"daily"};
    /// How often the lobby asks for it.
    static constexpr Milliseconds DELAY{30'000};

    QString type;
    int onlinePlayerCount = 0;
    ServerTime serverTime;
    /// By rank.
    std::vector<LeaderBoardPlayerData> items;

    bool loadFrom(const Json& data) override;
};

} // namespace vx

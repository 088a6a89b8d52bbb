#pragma once

#include "client/model/TableData.h"

namespace vx {

// The messages that the tables of both games act on. Each has a `tableActorId` that says whose it is.
// `PlayerJoinTableData` and `TableWinnerData` are in the model, which builds them from snapshots too.

/// A table's message that tells of one player and nothing else.
struct TableUserMessageData : TableMessageData {
    int userId = 0;

private:
    void read(const Json& body) override { userId = body.integer(); }
};

/// A table's message whose content is the table's actor id alone.
struct TableIdMessageData : IData {
    QString tableActorId;

    bool loadFrom(const Json& content) final;
};

/// A snapshot of a table, apart from the registry's object.
struct TableUpdateData : RealTableData {
    static constexpr std::string_view code = "tableUpdate";

    TableUpdateData() : RealTableData({}) {}

    /// Unlike `actorId`, it stays empty when the snapshot could not be read.
    QString tableActorId;

    bool loadFrom(const Json& content) override;
};

struct PlayerQuitData : TableMessageData {
    static constexpr std::string_view code = "playerQuit";

    int userId = 0;
    bool dontObserve = false;

private:
    void read(const Json& body) override;
};

/// The server has ended the player's watching.
struct PlayerQuitObserveData : IData {
    static constexpr std::string_view code = "playerQuitObserve";

    QString tableActorId;

    bool loadFrom(const Json& content) override;
};

struct PlayerSitoutData : TableMessageData {
    static constexpr std::string_view code = "playerSitout";

    int userSitOutId = 0;

private:
    void read(const Json& body) override { userSitOutId = body.integer(); }
};

struct PlayerBackData : TableMessageData {
    static constexpr std::string_view code = "playerBack";

    int userBackId = 0;

private:
    void read(const Json& body) override { userBackId = body.integer(); }
};

struct PlayerRebuyData : TableMessageData {
    static constexpr std::string_view code = "playerRebuy";

    int userId = 0;
    /// To be added to the player's chips.
    double buyInAmount = 0;

private:
    void read(const Json& body) override;
};

/// The chips of several players, in two lists of the same length and order.
struct PlayerChipsData : TableMessageData {
    static constexpr std::string_view code = "playerChips";

    std::vector<int> userIds;
    std::vector<double> chips;

private:
    void read(const Json& body) override;
};

struct PlayerConnectStatusData : TableMessageData {
    static constexpr std::string_view code = "playerConnectStatus";

    int userId = 0;
    bool connected = false;
    double disconnectExtraTime = 0;

private:
    void read(const Json& body) override;
};

/// What the player may buy in for.
struct BuyinRangeData : IData {
    static constexpr std::string_view code = "buyinRange";

    QString tableActorId;
    double minBuyInAmount = 0;
    double maxBuyInAmount = 0;
    double extraBuyInAmount = 0;

    bool loadFrom(const Json& content) override;
};

struct TableChatOutData : TableMessageData {
    static constexpr std::string_view code = "tableChatOut";

    int userid = 0;
    QString msg;

private:
    void read(const Json& body) override;
};

/// Chips go back to a player.
struct ReturnMoneyData : TableMessageData {
    static constexpr std::string_view code = "returnMoney";

    double money = 0;
    int userId = 0;

private:
    void read(const Json& body) override;
};

struct NewGameCountdownData : TableMessageData {
    static constexpr std::string_view code = "newGameCountdown";

    int newGameCountDownDuration = 0;

private:
    void read(const Json& body) override { newGameCountDownDuration = body.integer(); }
};

struct NewGameCountdownOffData : TableIdMessageData {
    static constexpr std::string_view code = "newGameCountdownOff";
};

struct GameStartData : TableMessageData {
    static constexpr std::string_view code = "gameStart";

    int curHandId = 0;
    TableInfoData tableInfo;

private:
    void read(const Json& body) override;
};

/// The player's own hand, under the names of both games.
struct InitHandData : TableMessageData {
    static constexpr std::string_view code = "initHand";

    Hand handTileValues;
    Hand handCardValues;

private:
    void read(const Json& body) override { handCardValues = handTileValues = handOf(body); }
};

/// It is time to bet: for one player in Solvarra, for all in Niuniu.
struct BetNoticeData : TableMessageData {
    static constexpr std::string_view code = "betNotice";

    // Solvarra
    int userId = 0;
    double time = NOT_A_NUMBER;
    double lowestBetAmount = NOT_A_NUMBER;
    double lowestRaiseAmount = NOT_A_NUMBER;
    // Niuniu
    double countdown = 0;

private:
    void read(const Json& body) override;
};

/// What was bet: one player's amount in Solvarra, everybody's multiplier in Niuniu.
struct BetBroadCastData : TableMessageData {
    static constexpr std::string_view code = "betBroadCast";

    // Solvarra
    int userId = 0;
    double amount = NOT_A_NUMBER;
    // Niuniu, in two lists of the same length and order
    std::vector<int> userIdList;
    std::vector<double> amountList;

private:
    void read(const Json& body) override;
};

/// Who deals.
struct DealerNoticeData : TableMessageData {
    static constexpr std::string_view code = "dealerNotice";

    int userId = 0;
    // Solvarra; both count from 1, and are -1 when the server leaves them out
    int lastDealerPosition = 0;
    int randomNumber = 0;
    // Niuniu
    std::vector<int> snatchingIds;
    double animationCountdownSec = 0;

private:
    void read(const Json& body) override;
};

struct RemainTilesData : TableMessageData {
    static constexpr std::string_view code = "remainTiles";

    int remainTiles = 0;

private:
    void read(const Json& body) override { remainTiles = body.integer(); }
};

struct TableWinnerByOthersFoldData : TableMessageData {
    static constexpr std::string_view code = "tableWinnerByOthersFold";

    int userId = 0;

private:
    void read(const Json& body) override { userId = asList(body)[0].integer(); }
};

/// Everybody's result of the hand.
struct GameFinishData : TableMessageData {
    static constexpr std::string_view code = "gameFinish";

    std::vector<PlayerGameFinishData> items;

private:
    void read(const Json& body) override { loadEach(items, body, SEATS_PER_TABLE); }
};

struct TournamentTableCloseData : IData {
    static constexpr std::string_view code = "tournamentTableClose";

    QString tourTableActorId;
    QString tourActorId;

    bool loadFrom(const Json& content) override;
};

} // namespace vx

#pragma once

#include "client/model/Records.h"

namespace vx {

/// One betting level. Niuniu uses the two minimums, Solvarra the blinds and the ante.
struct BlindInfoData : IData {
    double minBetAmount = 0;
    double minJoinAmount = 0;
    double smallBlind = 0;
    double bigBlind = 0;
    double ante = 0;

    bool loadFrom(const Json& data) override;
    /// Reads the level that a table announces next.
    bool loadFromNext(const Json& data);
};

/// A table's settings.
struct TableInfoData : IData {
    static constexpr quint32 DEFAULT_COLOR = 0xF8CE44;

    int betTimeInSec = 0;
    /// The configuration or tournament that made the table.
    QString creatorActorId;
    /// "CASH", "PLAY_MONEY" or "TOURNAMENT"
    QString currency;
    /// Not yet translated; a null text when the table has no name.
    QString displayName;
    int playerHandSize = 0;
    QString discardType;
    double rakeRate = 0;
    int seatsPerTable = 0;
    double maxBuyInAmount = 0;
    double minBuyInAmount = 0;
    double minBetAmount = 0;
    double minJoinAmount = 0;
    double nextMinBetAmount = 0;
    double nextMinJoinAmount = 0;
    /// 0xRRGGBB. A load sets it only while it is 0.
    quint32 colorCode = 0;
    BlindInfoData currentBlindInfo;
    BlindInfoData nextBlindInfo;

    bool loadFrom(const Json& data) override;
    /// Settings that were never read change nothing.
    bool loadFrom(const TableInfoData& other);
    /// Reads a table object's `tableInfo`, and then the colour beside it, which overrides any other.
    void loadFromTable(const Json& table);

    double smallBlind() const { return currentBlindInfo.smallBlind; }
    double bigBlind() const { return currentBlindInfo.bigBlind; }
    double ante() const { return currentBlindInfo.ante; }
    double nextSmallBlind() const { return nextBlindInfo.smallBlind; }
    double nextBigBlind() const { return nextBlindInfo.bigBlind; }
    double nextAnte() const { return nextBlindInfo.ante; }

    /// "10/100" for Solvarra, "30" for Niuniu.
    QString buyinDisplayStr() const;
    /// "1/2"
    QString blindDisplayStr() const;

private:
    bool wasRead = false;
};

/// One level of a tournament's betting structure. A value that the server leaves out is not a number.
struct BetConfigData : IData {
    explicit BetConfigData(QString gameCode) : gameCode(std::move(gameCode)) {}

    QString gameCode;
    double time = 0;
    double smallBlind = 0;
    double bigBlind = 0;
    double ante = 0;
    double minBetAmount = 0;
    double minJoinAmount = 0;

    bool loadFrom(const Json& data) override;
};

/// A tournament's betting structure.
struct BettingConfigsData : IData {
    explicit BettingConfigsData(QString gameCode) : gameCode(std::move(gameCode)) {}

    QString gameCode;
    std::vector<BetConfigData> list;

    bool loadFrom(const Json& data) override;
};

} // namespace vx

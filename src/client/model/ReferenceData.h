#pragma once

#include "client/model/Records.h"
#include "engine/base/Clock.h"

#include <QHash>

#include <optional>
#include <string_view>

namespace vx {

/// One VIP level.
struct VipLevelData : IData {
    int id = 0;
    /// In the player's language where the language table knows the server's name.
    QString levelName;
    /// Which of the player's point totals counts for the level: "MONTHLY" or "YEARLY".
    QString monthlyYearly;
    double requiredPoint = 0;
    double retentionPoint = 0;

    bool loadFrom(const Json& data) override;
};

/// A reading of the server's clock.
struct ServerTime {
    QDateTime instant;
    /// The same reading with the server's time of day in its UTC fields.
    QDateTime wallClock;

    static ServerTime of(const Json& date);
    bool isValid() const { return instant.isValid() && wallClock.isValid(); }
};

/// The VIP levels, the address of the store's pictures and the server's clock, which runs on from its last setting.
class SystemConfigData : public IData {
public:
    static constexpr std::string_view code = "systemConfig";

    QString defaultCurrency;
    QString fppStoreImageUrlPrefix;
    int maxBetTimeInFastTable = 5;
    std::vector<VipLevelData> vipLevels;

    bool loadFrom(const Json& data) override;

    /// A time that is not valid changes nothing.
    void setServerTime(const ServerTime& time);
    /// The server's own time of day as "10:18:35"; empty while the clock is unset.
    QString getCurrentServerTimeStr() const;
    /// The milliseconds until that instant; 0 once it has passed, and without a date or a clock.
    qint64 getCurrentCountdownTimestamp(const QDateTime& endDate) const;

    const VipLevelData* getVipLevel(int levelId) const;
    /// 0 above the highest level.
    double getNextLevelRequiredPoint(int currentLevelId) const;

private:
    qint64 sinceClockWasSet() const;

    ServerTime serverTime;
    Milliseconds stamp{};
};

/// One entry of the game-name dictionary.
struct GameNameDictionaryRecordData : IData {
    QString enName;
    QString xxName;

    bool loadFrom(const Json& data) override;
};

/// The server's names of tables, tournaments, rooms and items in the player's language.
struct GameNameDictionaryData : IData {
    QString language;
    /// By the server's name, trimmed and in lower case.
    QHash<QString, QString> items;

    bool loadFrom(const Json& data) override;
    QString translate(const QString& name) const;
};

/// What the server has told the client to look things up in. It outlasts a logout.
class ReferenceData {
public:
    static ReferenceData& Obj();

    /// None until the lobby has stored the first one.
    std::optional<SystemConfigData> systemConfig;
    GameNameDictionaryData gameNameDictionaryData;

    QString TranslateTableName(const QString& name) const { return gameNameDictionaryData.translate(name); }
    /// Empty without a system configuration.
    QString getFppStoreImageUrl(int itemId) const;
};

/// A name from a message, through the dictionary; `fallback` when the message has none.
QString translatedName(const Json& name, const QString& fallback = {});

} // namespace vx

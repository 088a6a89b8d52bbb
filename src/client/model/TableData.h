#pragma once

#include "client/model/SeatRecords.h"
#include "client/model/TableInfoData.h"

#include <QStringList>

namespace vx {

/// One item of the short update of a room's list.
struct MiniLobbyTableData : IData {
    QString actorId;
    int noPlayers = 0;
    /// A tournament's state; a null text when the item has none.
    QString state;

    bool loadFrom(const Json& data) override;
};

/// Whatever the server names by an actor id such as "NIUNIU_normalTable_160_1": a running table, a table configuration
/// or a tournament. The registry holds one object for each id and keeps it for the whole run, so pointers to it stay
/// good and every holder sees every update.
class BaseTableData : public IData {
public:
    static constexpr QLatin1String GAMECODE_ALL{"ALL"};
    static constexpr QLatin1String GAMECODE_VTRX{"VTRX"};
    static constexpr QLatin1String GAMECODE_NIUNIU{"NIUNIU"};
    static constexpr QChar CONCAT{u'_'};
    static constexpr QLatin1String NORMAL_TABLE{"normalTable"};
    static constexpr QLatin1String TABLE_CONFIG{"tableConfig"};
    static constexpr QLatin1String TOURNAMENT{"tournament"};
    static constexpr QLatin1String TOURNAMENT_TABLE{"tourTable"};

    /// Made on first use by the kind that the id names; null when it names none.
    static BaseTableData* getItemByActorId(const QString& actorId);
    /// The same, but null also for another kind: `getItemAs<TournamentData>(id)`.
    template <typename Kind>
    static Kind* getItemAs(const QString& actorId) {
        return dynamic_cast<Kind*>(getItemByActorId(actorId));
    }
    /// Null also for an id that the registry does not hold yet.
    template <typename Kind>
    static Kind* findItemAs(const QString& actorId) {
        return hasItemByActorId(actorId) ? getItemAs<Kind>(actorId) : nullptr;
    }

    /// For a record that cannot be read on without the object: throws in place of giving null.
    template <typename Kind>
    static Kind& requireItem(const QString& actorId) {
        if (Kind* item = getItemAs<Kind>(actorId))
            return *item;
        throwWrongKind(actorId);
    }
    static bool hasItemByActorId(const QString& actorId);

    /// The parts of an actor id; empty where it has none.
    static QString getGameCode(const QString& actorId);
    static QString getCreatorId(const QString& actorId);
    static QString getTableId(const QString& actorId);

    QString actorId;
    QLatin1String actorType;
    QString roomCategoryId;
    TableInfoData tableInfo;
    /// The client's own notes, which no load touches.
    struct {
        /// The seat chosen for the next join; `NO_SEAT` for any.
        int seatPos = NO_SEAT;
    } mPrivate;

    QString gameCode() const { return getGameCode(actorId); }
    virtual QString fullDisplayName() const = 0;
    /// What it costs to take part.
    virtual QString defaultJoininDisplayValue() const { return tableInfo.buyinDisplayStr(); }

    virtual bool loadFromMiniData(const MiniLobbyTableData& item) = 0;

protected:
    BaseTableData(QString actorId, QLatin1String actorType);

    /// The table's name in the player's language, or the language's text of the key when it has no name.
    QString nameOr(const char* fallbackKey) const;

private:
    [[noreturn]] static void throwWrongKind(const QString& actorId);
};

/// A running table, normal or of a tournament. Each load is a whole snapshot: what it lacks is reset.
class RealTableData : public BaseTableData {
public:
    explicit RealTableData(const QString& actorId);

    int dealerUserId = 0;
    QString state;
    int gameRecordId = 0;
    int tilesCountLeft = -1;
    double seatedPlayerCount = 0;
    std::vector<TileData> allDiscardPile;
    std::vector<TableWinnerData> tableWinnerList;
    /// From the last bet notice, not from the snapshot.
    double lowestBetAmount = 0;
    double lowestRaiseAmount = 0;

    bool loadFrom(const Json& data) override;
    bool loadFromMiniData(const MiniLobbyTableData& item) override;
    void setupFromTableCreator(const BaseTableData& creator);

    QString fullDisplayName() const override;
    bool isTourTable() const { return actorType == TOURNAMENT_TABLE; }
    bool hasSeatedPlayer(int userId) const;
    /// The snapshot's players in their seats, at most one in each. A list of tables is read far more often than their
    /// seats are looked at, so the players are read when first asked for.
    const std::vector<SeatedPlayerData>& seatedPlayersMap() const;

    /// The snapshot's count, unless another was set since.
    int noPlayers() const;
    void setNoPlayers(int count) { reportedPlayers = count; }
    void refreshNoPlayers() { reportedPlayers.reset(); }

private:
    void loadWinners(const Json& winners);

    std::optional<int> reportedPlayers;
    /// The snapshot's seats until they are read.
    mutable Json unreadSeats;
    mutable std::vector<SeatedPlayerData> seatedPlayers;
};

/// What spawns running tables: a table configuration or a tournament.
class TableCreatorData : public BaseTableData {
public:
    /// Those of its tables that the client has met.
    QStringList TableActorIdList;

    void UpdateTableActorIdList(const QString& tableActorId, bool needRemove = false);

protected:
    using BaseTableData::BaseTableData;

    /// "Name (id : 160)"
    QString nameWithId(const char* fallbackKey) const;
};

/// The settings from which the server spawns normal tables.
class TableConfigData : public TableCreatorData {
public:
    explicit TableConfigData(const QString& actorId) : TableCreatorData(actorId, TABLE_CONFIG) {}

    /// Over all of its tables.
    int totalPlayerCount = 0;

    bool loadFrom(const Json& data) override;
    bool loadFromMiniData(const MiniLobbyTableData& item) override;

    QString fullDisplayName() const override { return nameWithId("table"); }
};

} // namespace vx

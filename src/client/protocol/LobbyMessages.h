#pragma once

#include "client/model/Rooms.h"

#include <map>

namespace vx {

/// The games on offer.
struct P2pGameListData : IData {
    static constexpr std::string_view code = "p2pGameList";

    QStringList codeList;

    bool loadFrom(const Json& content) override;
};

/// The rooms of the chosen game.
struct RoomListData : IData {
    static constexpr std::string_view code = "roomList";

    std::vector<RoomData> list;

    bool loadFrom(const Json& content) override;
};

/// New player counts and tournament states for some rows of one room.
struct MiniTableUpdateData : IData {
    static constexpr std::string_view code = "miniTableUpdate";

    QString roomCategoryId;
    std::vector<MiniLobbyTableData> items;

    bool loadFrom(const Json& content) override;
};

/// The list of one room. Its items are the registry's objects, which it loads as it is read.
class TableListOutData : public IData {
public:
    static constexpr std::string_view code = "tableListOut";

    QString roomCategoryId;
    BaseTableData* defaultJoininTable = nullptr;

    bool loadFrom(const Json& content) override;

    /// None of them is null.
    const std::vector<BaseTableData*>& items() const { return items_; }
    /// Null when it is not listed. Takes the same time however long the list is.
    BaseTableData* getTable(const QString& actorId) const { return byActorId.value(actorId); }

    void addReplaceRemoveTable(BaseTableData* table, bool remove);
    /// Loads the update into the listed tables that it names, and gives those.
    std::vector<BaseTableData*> apply(const MiniTableUpdateData& update);

protected:
    void loadItems(const Json& room, std::vector<Json> tables);

private:
    void append(BaseTableData& table);
    BaseTableData* chooseDefaultTable() const;

    std::vector<BaseTableData*> items_;
    QHash<QString, BaseTableData*> byActorId;
};

/// A message about one row of a room, read as a list of one item.
struct SingleTableData : TableListOutData {
    bool loadFrom(const Json& content) final;

    /// Null when the message could not be read.
    BaseTableData* table() const { return items().empty() ? nullptr : items().front(); }
};

struct TableCreateData : SingleTableData {
    static constexpr std::string_view code = "tableCreate";
};

struct TableRemoveData : SingleTableData {
    static constexpr std::string_view code = "tableRemove";
};

struct RefreshNormalTableData : SingleTableData {
    static constexpr std::string_view code = "refreshNormalTable";
};

/// The last list of each room.
struct TableListOutsData : IData {
    std::map<QString, TableListOutData> itemMap;

    bool loadFrom(const Json& data) override;

    /// All three give null for a room that has no list.
    TableListOutData* listOf(const QString& roomId);
    BaseTableData* getTable(const QString& roomId, const QString& actorId);
    BaseTableData* getDefaultJoininTable(const QString& roomId);
};

/// The table that the server chose for a table configuration.
struct AvailableTableData : IData {
    static constexpr std::string_view code = "availableTable";

    QString tableConfigActorId;
    QString tableActorId;

    bool loadFrom(const Json& content) override;
};

/// The player has been seated.
struct TableJoinSuccessData : IData {
    static constexpr std::string_view code = "tableJoinSuccess";

    QString tableActorId;
    /// Null when the id names no running table.
    RealTableData* realTable = nullptr;

    bool loadFrom(const Json& content) override;
};

/// The player still sits at a table after logging in.
struct TableReconnectMessageData : IData {
    static constexpr std::string_view code = "tableReconnectMessage";

    QString tableActorId;
    /// Null when the id names no running table.
    RealTableData* realTableData = nullptr;
    /// Only the hand of the table's game is filled.
    Hand handTileValues;
    Hand handCardValues;

    bool loadFrom(const Json& content) override;
};

/// The news for the ticker.
struct AnnouncementMessageData : IData {
    static constexpr std::string_view code = "announcementMessage";

    struct Item {
        QString title;
        QString content;
    };

    /// The system's announcements, then the normal ones.
    std::vector<Item> items;

    bool loadFrom(const Json& content) override;
};

/// A text to show at once.
struct InstantMessageData : IData {
    static constexpr std::string_view code = "instantMessage";

    QString text;

    bool loadFrom(const Json& content) override;
};

} // namespace vx

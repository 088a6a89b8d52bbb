#pragma once

#include <QString>

#include <memory>

namespace vx {

class IGameScreen;
class RealTableData;
class TableListOutData;

/// What the table list needs of the lobby that holds it.
class ITableListHost {
public:
    virtual ~ITableListHost() = default;

    /// The last list of a room; null while none has come.
    virtual TableListOutData* tableListOf(const QString& roomId) = 0;
    virtual TableListOutData* SelectedTableListOutData() = 0;
    /// Shows the table's screen. Null when no further table may be opened.
    virtual std::shared_ptr<IGameScreen> loadGameScreenWithNewTable(RealTableData& table) = 0;
};

} // namespace vx

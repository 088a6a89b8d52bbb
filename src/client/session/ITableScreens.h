#pragma once

#include <QString>

#include <memory>

namespace vx {

class IGameScreen;

/// Makes table screens by game code.
class ITableScreens {
public:
    virtual ~ITableScreens() = default;

    /// An unbound screen from the game's pool, or a new one. Null for a game that the client does not carry.
    virtual std::shared_ptr<IGameScreen> Get(const QString& gameCode) = 0;
};

/// What the session needs of the summary panel, which lists the open tables.
class ITableSummary {
public:
    virtual ~ITableSummary() = default;

    /// Lists the table, unless it is listed already.
    virtual void AddAvailableTable(const QString& actorId) = 0;
    /// Brings the table's screen to the top and marks its button.
    virtual void ChangeGameScreenByActorId(const QString& actorId) = 0;
};

} // namespace vx

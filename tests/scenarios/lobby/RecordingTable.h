/*
 * Stands in for the real table screens in tests: RecordingTables hands out RecordingTable objects,
 * and each notes the calls it receives in order, so a test can compare the list.
 */
#pragma once

#include "client/protocol/GameScreenData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/ITableScreens.h"

namespace vx {

/// A table screen that shows nothing and notes what it was asked, such as "Initialise" or "Close silently".
class RecordingTable final : public IGameScreen {
public:
    QStringList calls;

    // The view's name is kept as the table's id, which tableActorId returns, and the data is
    // filled so that a test can read it through gameData. __func__ notes the bare method name,
    // here Initialise.
    void Initialise(RealTableData& table, const QString& viewName, const QString&) override {
        setName(viewName);
        data.initialise(table);
        calls << __func__;
    }
    // The call is noted before the screen leaves the Director.
    void Close(CloseOptions options) override {
        calls << (options.doNotSendServerAnything ? "Close silently" : "Close");
        Director::instance().remove(*this);
    }
    void RefreshUser(bool level) override { calls << (level ? "RefreshUser level" : "RefreshUser"); }
    void refreshTableData(RealTableData&) override { calls << __func__; }
    void onReconnect(const TableReconnectMessageData&) override { calls << __func__; }
    void DisplayNextBlindUpdate(bool, const BlindInfoData&) override { calls << __func__; }
    void clickSitDownHandler(int) override { calls << __func__; }
    QString tableActorId() const override { return name(); }
    QString fullDisplayName() const override { return {}; }
    GameScreenData& gameData() override { return data; }

private:
    GameScreenData data;
};

/// Opens the tables of both games as `RecordingTable`s.
struct RecordingTables final : ITableScreens {
    // Any other game code gives null.
    std::shared_ptr<IGameScreen> Get(const QString& gameCode) override {
        return gameCode == "NIUNIU" || gameCode == "VTRX" ? make<RecordingTable>() : nullptr;
    }
};

} // namespace vx

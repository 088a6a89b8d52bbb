#pragma once

#include "client/session/ITableScreens.h"
#include "client/widgets/FormKeys.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"
#include "screens/table/summary/SummaryOrder.h"

#include <map>

namespace vx {

class ScrollWindow;
class TableScreen;
class UISummaryTableButton;

/// The switchboard between the open tables, and the client's count of them. It also offers the way to the lobby and
/// the actions of the table in front. Any touch on the screen behind it closes it.
class UISummaryForm : public UIHolder, public LobbySingleton<UISummaryForm>, public FormKeys {
public:
    UISummaryForm();

    /// Makes no panel.
    static int tableCount();

    void Show();
    void Close();

    void AddAvailableTable(const QString& tableActorId);
    void RemoveAvailableTable(const QString& tableActorId);
    /// Brings the table's screen to the front and gives it; null when the table is not open.
    std::shared_ptr<IGameScreen> ChangeGameScreenByActorId(const QString& tableActorId);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void connectTableAction(VxButton& button, void (TableScreen::*action)());
    void addRow(const QString& tableActorId);
    void refreshFocusedTableButton();
    /// False for a table that has no row.
    bool placeRow(const QString& tableActorId, DisplayObjectContainer& holder, double y);
    void refreshButtonsVisibility();
    void closeRanks();

    Part<UILabel> titleLabel;
    Part<UILabel> hintLabel;
    Part<VxButton> closeButton;
    Part<VxButton> backToLobbyButton;
    Part<VxButton> quitTableButton;
    Part<VxButton> standupButton;
    Part<VxButton> imBackButton;
    Part<UIHolder> activeTableHolder;
    Part<UIHolder> tableHolder;
    Part<UIImage> tableTrack;
    Part<UIImage> tableThumb;
    std::shared_ptr<ScrollWindow> slider;

    /// Where the layout puts the first of the table's actions, and how far apart.
    double actionsStart = 0;
    double actionPitch = 0;
    SummaryOrder order;
    std::map<QString, std::shared_ptr<UISummaryTableButton>> rows;
    Lifetime shown;
};

/// Lets the session reach whichever summary panel there is.
class CurrentTableSummary final : public ITableSummary {
public:
    void AddAvailableTable(const QString& actorId) override { UISummaryForm::Obj().AddAvailableTable(actorId); }
    void ChangeGameScreenByActorId(const QString& actorId) override {
        UISummaryForm::Obj().ChangeGameScreenByActorId(actorId);
    }
};

} // namespace vx

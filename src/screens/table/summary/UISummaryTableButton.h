#pragma once

#include "engine/display/UIInteractiveObjectSignalSet.h"
#include "engine/layout/UILabel.h"
#include "screens/table/summary/SVCurrentPlayerCountDown.h"

namespace vx {

class TableScreen;

/// One open table in the summary panel: its name, its state, the player's hand and his count-down there. It follows the
/// table only while it is on the stage.
class UISummaryTableButton : public UIHolder {
public:
    explicit UISummaryTableButton(std::shared_ptr<TableScreen> screen);

    UIInteractiveObjectSignalSet signals{*this};

    /// Whether it is the table in front.
    void setActive(bool active);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    bool isSolvarra() const;
    void follow();
    /// The card in front has no room for the state beside its title, so it says it where the hand would be.
    void refreshAction();
    void RefreshTiles();

    std::shared_ptr<TableScreen> screen;
    Part<UISpriteClip> summaryButton_up;
    Part<UISpriteClip> summaryButton_active;
    Part<UILabel> tableLabel;
    Part<UILabel> actionLabel;
    Part<UILabel> stateInPlaceOfHand;
    Part<UIHolder> tileHolder;
    Part<SVCurrentPlayerCountDown> currentPlayerCountDown;
    bool active = false;
    Lifetime following;
};

} // namespace vx

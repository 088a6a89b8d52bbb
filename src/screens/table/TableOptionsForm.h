#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/FormKeys.h"
#include "client/widgets/VxButton.h"
#include "screens/table/TableOptions.h"

namespace vx {

/// Shows a table's options: the game's toggles, then standing up and leaving. It keeps no state of its own. What is not
/// on offer leaves no gap.
class TableOptionsForm : public UIHolder, public FormKeys {
protected:
    TableOptionsForm(UISettings settings, TableOptions& options, const std::vector<TableOptions::Toggle>& toggles);

    void built() override;

private:
    /// Its frame tells its state, so a finger on it must not change that.
    class ToggleButton : public VxButton {
    public:
        enum State { OFF, ON };
        using VxButton::VxButton;

    private:
        void mouseDownTouchBeganHandler() override {}
        void mouseUpTouchEndedHandler() override {}
    };

    struct ToggleRow {
        TableOptions::Toggle toggle;
        Part<ToggleButton> button{};
    };

    void declareParts(PartBinder& parts) override;
    void connectAction(VxButton& button, const QString& textKey, Signal<>& asked);
    void refresh();

    TableOptions& options;
    std::vector<ToggleRow> toggleRows;
    Part<UIBackgroundImage3> background;
    Part<UILabel> titleLabel;
    Part<VxButton> closeButton;
    Part<VxButton> standupButton;
    Part<VxButton> quitTableButton;
};

} // namespace vx

/*
 * Declares the shared base of the log forms, which a game's own form derives from to supply the
 * settings and row symbol.
 */
#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/FormKeys.h"
#include "client/widgets/VxButton.h"
#include "screens/table/MessagesHolder.h"

namespace vx {

/// Shows the events of a table's log.
class TableLogForm : public UIHolder, public FormKeys {
protected:
    TableLogForm(UISettings settings, TableLog& log, QString rowSymbol);

    void declareParts(PartBinder& parts) override;
    void built() override;

    // Held by reference, so the log must outlive the form.
    TableLog& log;
    QString rowSymbol;
    /// The title.
    Part<VxButton> gameActionsButton;
    Part<MessagesHolder> systemMessageHolder;

private:
    Part<VxButton> closeButton;
};

} // namespace vx

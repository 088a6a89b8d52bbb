/*
 * Builds the log form from its named parts and puts it at a fixed place, with the event rows left
 * to the message holder.
 */
#include "screens/table/TableLogForm.h"

#include "client/config/Language.h"

namespace vx {

namespace {

constexpr QPointF PLACE(10, 10);

} // namespace

TableLogForm::TableLogForm(UISettings settings, TableLog& log, QString rowSymbol)
    : UIHolder(std::move(settings)), log(log), rowSymbol(std::move(rowSymbol)) {}

void TableLogForm::declareParts(PartBinder& parts) {
    parts.show<UIBackgroundImage3>("background");
    parts.show<UIBackgroundImage3>("msgBg");
    parts.bind("gameActionsButton", gameActionsButton);
    // Only the system lines are handed over as rows; chat lines are not among them.
    parts.bind("systemMessageHolder", systemMessageHolder, log, log.systemLines(), rowSymbol);
    parts.bind("closeButton", closeButton);
}

void TableLogForm::built() {
    setPosition(PLACE);
    gameActionsButton->setText(Language::Obj().text("gameactions"));
    // Disabled because it serves as a title and must take no tap.
    gameActionsButton->setEnabled(false);
    closeButton->clickTap.connect(lifetime(), [this] { removeFromParent(); });
    closeWith(*closeButton);
}

} // namespace vx

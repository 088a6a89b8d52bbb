/*
 * Lays out the option rows and keeps them in step with `TableOptions`. Taps go to the options or
 * raise their signals, and the form redraws itself when `changed` comes back or when it is put on
 * the stage. Each redraw stacks the offered buttons from the top and fits the background to them.
 */
#include "screens/table/TableOptionsForm.h"

#include "client/config/Language.h"

namespace vx {

namespace {

using Toggle = TableOptions::Toggle;

constexpr QPointF PLACE(20, 20);
constexpr double FIRST_ROW_Y = 96;
constexpr double ROW_PITCH = 68;
constexpr double BOTTOM_MARGIN = 28;
/// A choice that the server has yet to answer shows dimmed.
constexpr double PENDING_ALPHA = 0.5;

struct ToggleNames {
    const char* part;
    const char* textKey;
};

ToggleNames namesOf(Toggle toggle) {
    switch (toggle) {
    case Toggle::AutoBuyIn:
        return {"autoBuyInButton", "autobuyin"};
    case Toggle::CheckOrFold:
        return {"foldToAnyRaiseButton", "actioncheck"};
    case Toggle::Muck:
        return {"muckCardButton", "actionmuck"};
    default:
        return {"sitoutNextGameButton", "actionsitout"};
    }
}

} // namespace

TableOptionsForm::TableOptionsForm(UISettings settings, TableOptions& options, const std::vector<Toggle>& toggles)
    : UIHolder(std::move(settings)), options(options) {
    // The rows are complete before `declareParts` binds their buttons by reference; adding one
    // later could move them in memory.
    for (const Toggle toggle : toggles)
        toggleRows.push_back({toggle});
}

void TableOptionsForm::declareParts(PartBinder& parts) {
    parts.bind("background", background);
    parts.bind("titleLabel", titleLabel);
    parts.bind("closeButton", closeButton);
    for (ToggleRow& row : toggleRows)
        parts.bind(namesOf(row.toggle).part, row.button);
    parts.bind("standupButton", standupButton);
    parts.bind("quitTableButton", quitTableButton);
}

void TableOptionsForm::built() {
    setPosition(PLACE);
    titleLabel->setText(Language::Obj().text("tableoptions"));
    closeButton->clickTap.connect(lifetime(), [this] { removeFromParent(); });
    closeWith(*closeButton);
    for (const ToggleRow& row : toggleRows) {
        row.button->setText(Language::Obj().text(namesOf(row.toggle).textKey, LetterCase::Upper));
        row.button->clickTap.connect(lifetime(), [this, toggle = row.toggle] { options.flip(toggle); });
    }
    connectAction(*standupButton, "standup", options.standUpAsked);
    connectAction(*quitTableButton, "quittable", options.quitAsked);

    options.changed.connect(lifetime(), [this] { refresh(); });
    // What is on offer also depends on game data that can change without `changed` being raised,
    // so each showing starts afresh.
    addedToStage.connect(lifetime(), [this] { refresh(); });
}

void TableOptionsForm::connectAction(VxButton& button, const QString& textKey, Signal<>& asked) {
    button.setText(Language::Obj().text(textKey, LetterCase::Upper));
    button.clickTap.connect(lifetime(), [this, &asked] {
        // The form leaves the stage before the signal is raised, so it no longer covers whatever
        // the listener shows.
        removeFromParent();
        asked();
    });
}

void TableOptionsForm::refresh() {
    double y = FIRST_ROW_Y;
    const auto offer = [&y](VxButton& button, bool isOffered) {
        button.setVisible(isOffered);
        // A hidden button uses up no height: of three toggles with the second not offered, the
        // first sits at 96 and the third at 164.
        if (isOffered)
            button.setY(std::exchange(y, y + ROW_PITCH));
    };
    for (const ToggleRow& row : toggleRows) {
        const bool isPending = options.isPending(row.toggle);
        row.button->jumpToFrame(options.isOn(row.toggle) ? ToggleButton::ON : ToggleButton::OFF);
        // Disabled while the server's answer is due, in line with `flip`, which ignores such a
        // toggle.
        row.button->setEnabled(!isPending);
        row.button->setAlpha(isPending ? PENDING_ALPHA : 1);
        offer(*row.button, options.offers(row.toggle));
    }
    offer(*standupButton, options.offersStandUp());
    offer(*quitTableButton, options.offersQuit());
    // `y` is already one pitch below the last row: two rows at 96 and 164 leave it at 232, which
    // makes the height 260.
    background->setHeight(y + BOTTOM_MARGIN);
}

} // namespace vx

/*
 * Draws one line of the bonus table, either a record or the column titles, and shows a timed
 * tooltip about the record's status. loadFrom and showTitles both write through fillColumns, which
 * sets text and colour together. Touches on an area of the row become row taps, sent through the
 * signal that registerRowClickTap has stored.
 */
#include "screens/account/wallet/UIBonusWalletRollOVerRecordRow.h"

#include "client/config/Language.h"
#include "engine/base/Clock.h"

namespace vx {

namespace {

constexpr Milliseconds TOOLTIP_TIME{5000};
constexpr Rgb LIVE_COLOR = 0xFFFFFF;
constexpr Rgb SETTLED_COLOR = 0xEBEBEA;
constexpr Rgb TITLE_COLOR = 0xD9B66A;

struct Column {
    const char* part;
    const char* titleKey;
};

// The order must match the texts that loadFrom passes to fillColumns, and the number of entries
// must match COLUMN_COUNT. Each part name has to exist in the row's layout.
constexpr Column COLUMNS[]{
    {"no", "number"},
    {"bonusFrom", "ticketname"},
    {"bonusAmount", "totalwinningamt"},
    {"createdTime", "datetimecreated"},
    {"expireTime", "dateexpired"},
    {"fpp", "fpprequired"},
    {"status", "status"},
};

} // namespace

void UIBonusWalletRollOVerRecordRow::declareParts(PartBinder& parts) {
    StripedRow::declareParts(parts);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        parts.bind(COLUMNS[column].part, columns[column]);
    parts.bind("btnStatus", btnStatus);
    parts.bind("claimTooltip", claimTooltip);
    parts.bind("touchArea", touchArea);
}

void UIBonusWalletRollOVerRecordRow::built() {
    StripedRow::built();
    setTexts({columns.begin(), columns.end()});
    addText(btnStatus);
    addText(claimTooltip);
    addText(touchArea);
    hideTooltip();

    touches.emplace(*touchArea);
    touches->mouseDownTouchBegan.connect(lifetime(), [this] { swapBackgrounds(); });
    // The release sets the background from the row number instead of swapping back, so the stripes
    // come out right however many presses came before: row 2 shows it, row 3 does not.
    touches->mouseUpTouchEnded.connect(lifetime(), [this] { setBackgroundVisible(rowIndex() % 2 == 0); });
    touches->clickTap.connect(lifetime(), [this] {
        // Null until a signal is registered; until then a tap does nothing.
        if (tapped)
            (*tapped)(*this);
    });
}

void UIBonusWalletRollOVerRecordRow::loadFrom(const BonusWalletRollOverRecord& record) {
    shown = record;
    const bool isSettled = record.status == UIBonusWalletButton::CLOSE || record.status == UIBonusWalletButton::EXPIRED;
    // The last text stays empty because btnStatus draws the status as an icon; only the header row
    // writes in that column.
    fillColumns({numberText(rowIndex()), record.bonusFrom, record.bonusAmountStr(), record.createdTime,
                 record.expireTime, record.fppInfo, QString()},
                isSettled ? SETTLED_COLOR : LIVE_COLOR);
    btnStatus->setStatus(record.status);
    // Otherwise a tooltip opened for the former record would stay over the new one.
    hideTooltip();
}

void UIBonusWalletRollOVerRecordRow::showTitles() {
    std::array<QString, COLUMN_COUNT> titles;
    for (int column = 0; column < COLUMN_COUNT; ++column)
        titles[column] = Language::Obj().text(COLUMNS[column].titleKey);
    fillColumns(titles, TITLE_COLOR);
    hideStripes();
    btnStatus->setVisible(false);
    setTouchable(false);
}

void UIBonusWalletRollOVerRecordRow::fillColumns(const std::array<QString, COLUMN_COUNT>& texts, Rgb color) {
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        columns[column]->setText(texts[column]);
        columns[column]->setTextColor(color);
    }
}

void UIBonusWalletRollOVerRecordRow::showTooltip() {
    // Drops the earlier countdown, so showing the tooltip again after 3 seconds gives it the full
    // 5 seconds, not the remaining 2.
    tooltipTimer.end();
    claimTooltip->Refresh(shown.status);
    // A status without an icon has no tooltip text either, so the tooltip follows the icon.
    claimTooltip->setVisible(btnStatus->visible());
    Clock::Obj().after(tooltipTimer, TOOLTIP_TIME, [this] { hideTooltip(); });
}

void UIBonusWalletRollOVerRecordRow::hideTooltip() {
    tooltipTimer.end();
    claimTooltip->setVisible(false);
}

} // namespace vx

/*
 * Keeps the current page and the page count, and shows them in a label and two arrows. Arrow taps
 * and the wheel both go through setCurrentPage, which redraws before it signals, so a listener
 * finds the pager up to date.
 */
#include "client/widgets/PageSelection.h"

#include "client/config/Language.h"

namespace vx {

void PageSelection::declareParts(PartBinder& parts) {
    parts.bind("pagingLabel", pagingLabel);
    parts.bind("leftArrow", leftArrow);
    parts.bind("rightArrow", rightArrow);
}

void PageSelection::built() {
    pagingLabel->setFontName(Language::VX_NIUNIU());
    pagingLabel->setVisible(false);
    pagingLabel->setTouchable(false);
    leftArrow->clickTap.connect(lifetime(), [this] { setCurrentPage(page - 1); });
    rightArrow->clickTap.connect(lifetime(), [this] { setCurrentPage(page + 1); });
}

void PageSelection::setCurrentPage(int newPage) {
    page = newPage;
    refresh();
    pageChanged();
}

void PageSelection::setTotalItems(int count) {
    // A part page counts as a page: 21 records at 10 a page give 3.
    totalPages = toInt32(std::ceil(double(count) / perPage));
    refresh();
}

bool PageSelection::turnByWheel(const Wheel& wheel, double rowLength) {
    if (totalPages <= 1 || !isInteractive())
        return false;
    // The return above leaves at least 2 pages here, so the bounds of the clamp are in order.
    const int target = std::clamp(page + wheelSteps.take(wheel, rowLength), 1, totalPages);
    if (target != page)
        setCurrentPage(target);
    return true;
}

void PageSelection::refresh() {
    pagingLabel->setText(QString("%1 / %2").arg(page).arg(totalPages));
    leftArrow->setVisible(page > 1);
    rightArrow->setVisible(page < totalPages);
}

} // namespace vx

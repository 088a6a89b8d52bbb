#include "client/widgets/PageSelection.h"

#include "client/config/Language.h"

namespace vx {

namespace {

/// What a notch of a usual wheel goes.
constexpr double ROWS_A_TURN = 3;

} // namespace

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
    totalPages = toInt32(std::ceil(double(count) / perPage));
    refresh();
}

bool PageSelection::turnByWheel(const Wheel& wheel, double rowLength) {
    const double distance = rowLength > 0 ? wheel.distance.y() / rowLength : 0;
    const double rows = wheel.distance.isNull() ? wheel.rows.y() : distance;
    if (rows == 0 || totalPages <= 1 || !isInteractive())
        return false;
    wheelRows -= rows;
    const int turns = int(wheelRows / ROWS_A_TURN);
    wheelRows -= turns * ROWS_A_TURN;
    const int target = std::clamp(page + turns, 1, totalPages);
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

#pragma once

#include "client/widgets/VxButton.h"
#include "client/widgets/WheelSteps.h"

#include <span>

namespace vx {

/// A form's pager: an arrow to each side, hidden at that end. Pages count from 1.
class PageSelection : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// Sent whenever the current page is set, by an arrow or by code, even to the page that it was.
    Signal<> pageChanged;

    void init(int itemsPerPage) { perPage = itemsPerPage; }

    int CurrentPage() const { return page; }
    void setCurrentPage(int newPage);
    void setTotalItems(int count);

    /// Turns the pages as the wheel goes, a step a page, and no further than the arrows go. Only
    /// for a form that holds all its records, since a turn does not ask the server for a page. Rows of this length
    /// stand for a touchpad's distance. True when the wheel was used up here.
    bool turnByWheel(const Wheel& wheel, double rowLength);

    /// The records of the current page, for a form that holds them all.
    template <typename Record>
    std::span<const Record> pageOf(const std::vector<Record>& records) const {
        const auto startOf = [&](qint64 pageIndex) {
            return records.begin() + std::clamp<qint64>(pageIndex * perPage, 0, std::ssize(records));
        };
        return {startOf(qint64(page) - 1), startOf(page)};
    }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void refresh();

    Part<UILabel> pagingLabel;
    Part<VxButton> leftArrow;
    Part<VxButton> rightArrow;

    int page = 0;
    int perPage = 1;
    int totalPages = 1;
    WheelSteps wheelSteps;
};

} // namespace vx

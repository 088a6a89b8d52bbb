/*
 * Keeps the opening order apart from the shown order, which `activate` rearranges and `add` and
 * `remove` rebuild.
 */
#include "screens/table/summary/SummaryOrder.h"

namespace vx {

void SummaryOrder::add(const QString& table) {
    if (!opened_.contains(table))
        opened_.append(table);
    listAll();
}

void SummaryOrder::remove(const QString& table) {
    opened_.removeOne(table);
    listAll();
}

void SummaryOrder::activate(const QString& table) {
    if (table == active_)
        return;
    // With A lifted and B, C listed, activating C lifts C and lists B, A; an unknown id leaves B,
    // C, A.
    const qsizetype place = listed_.indexOf(table);
    if (place >= 0 && active_.isEmpty())
        active_ = listed_.takeAt(place);
    else if (place >= 0)
        std::swap(active_, listed_[place]);
    else if (!active_.isEmpty())
        listed_.append(std::exchange(active_, {}));
}

void SummaryOrder::listAll() {
    listed_ = opened_;
    active_.clear();
}

} // namespace vx

#pragma once

#include "client/model/SeatRecords.h"
#include "engine/layout/UIHolder.h"
#include "engine/layout/UIImage.h"

#include <array>

namespace vx {

/// A picture for each local seat, of which at most one shows.
class SeatMarks : public UIHolder {
public:
    /// `NO_SEAT` while none shows.
    int shownSeat() const { return shown; }
    /// Anything but a local seat hides all.
    void showAt(int localSeat);
    void hideAll() { showAt(NO_SEAT); }
    /// Leaves a mark at another seat alone.
    void hideAt(int localSeat);
    /// For moving it with its seat.
    DisplayObject& markAt(int localSeat) const { return *marks.at(localSeat); }

protected:
    SeatMarks(UISettings settings, QString partPrefix)
        : UIHolder(std::move(settings)), partPrefix(std::move(partPrefix)) {}

private:
    void declareParts(PartBinder& parts) override { parts.bindEach(partPrefix, marks, 0); }
    void built() override;

    QString partPrefix;
    std::array<Part<UIImage>, SEATS_PER_TABLE> marks;
    int shown = NO_SEAT;
};

/// The light behind the seat whose turn it is.
class SVHighLights : public SeatMarks {
public:
    explicit SVHighLights(UISettings settings) : SeatMarks(std::move(settings), "hl") {}
};

/// The button beside the dealer's seat.
class SVDealerFlags : public SeatMarks {
public:
    explicit SVDealerFlags(UISettings settings) : SeatMarks(std::move(settings), "dealerFlag") {}
};

} // namespace vx

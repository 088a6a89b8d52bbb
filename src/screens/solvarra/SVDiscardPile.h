#pragma once

#include "client/model/SeatRecords.h"
#include "client/widgets/ScrollWindow.h"
#include "screens/solvarra/SVTile.h"

namespace vx {

/// The tiles discarded in this hand, in rows of seven. Rows that outgrow the window can be dragged through.
class SVDiscardPile : public UIHolder {
public:
    enum class Arrival { Flying, AtOnce };

    using UIHolder::UIHolder;

    /// A flight starts at the record's place, which is in the pile's own space.
    void append(const TileData& tile, Arrival arrival = Arrival::Flying);
    /// Tiles in flight vanish too.
    void reset();
    /// Those that have landed and those in flight.
    int tilesOnTables() const;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void land(SVTile& tile, QPointF place);

    Part<UIImage> discardPileSliderTrack;
    Part<UIImage> discardPileThumb;
    std::shared_ptr<ScrollWindow> window;
    std::shared_ptr<Sprite> flightHolder;
    /// How far down the landed tiles reach.
    double depth = 0;
    UIInteractiveObjectSignalSet touches{*this};
    Lifetime flights;
};

} // namespace vx

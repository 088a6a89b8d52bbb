#pragma once

#include "client/model/Records.h"
#include "engine/layout/UIHolder.h"

namespace vx {

/// Another player's tiles. While they lie face down they are only counted; a revealed hand is shown. The seat places
/// the bar, whose origin is its top left corner.
class SVOtherTileBar : public UIHolder {
public:
    /// All that the bar knows, for carrying it to another seat.
    struct Holding {
        /// Empty while the tiles lie face down.
        Hand revealed{};
        int count = 0;
    };

    using UIHolder::UIHolder;

    Signal<> changed;

    const Holding& holding() const { return holding_; }
    void setHolding(Holding holding);

    /// So many tiles, face down.
    void ShowTiles(int count) { setHolding({.count = count}); }
    /// A hand of one group is sorted. An empty hand changes nothing.
    void showFinishedTile(Hand hand, bool isMucked);
    /// A revealed hand is turned over again and grows by one. A face-down count stays as it is.
    void appendTile();
    /// Cuts a revealed hand down to so many tiles.
    void removeTile(int keep = 0);

    bool showFinishedTiles() const { return !holding_.revealed.empty(); }
    int tilesCount() const { return holding_.count; }

private:
    void built() override;

    Holding holding_;
};

} // namespace vx

#pragma once

#include "client/model/Tile.h"
#include "engine/layout/UIImage.h"
#include "screens/table/Landing.h"

namespace vx {

/// The picture of one tile, at its resting size. A code that no tile has is drawn face down.
class SVTile : public UIImage {
public:
    static constexpr double RESTING_SCALE = 0.72;
    static constexpr int NOBODY = -1;

    explicit SVTile(int code, int userId = NOBODY);

    const int value;
    /// The player who discarded it.
    const int userId;

    /// The joker cannot be discarded.
    bool clickable() const { return !Tile(value).isJoker(); }

    /// Where the tile rests in its bar, and its size there.
    QRectF origin() const;
    void setTileBarPosition(QPointF place);
    /// Brings the tile to rest.
    void reset();
    /// The tile is being dealt, after the delay: it falls into where it rests.
    void land(Seconds delay = Seconds::zero()) { landing.start(*this, delay); }
    bool hasLanded() const { return landing.isOver(); }

private:
    QPointF restingPlace;
    Landing landing;
};

} // namespace vx

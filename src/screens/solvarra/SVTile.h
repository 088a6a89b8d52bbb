#pragma once

#include "client/model/Tile.h"
#include "engine/layout/UIImage.h"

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

private:
    QPointF restingPlace;
};

} // namespace vx

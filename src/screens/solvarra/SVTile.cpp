/*
 * Draws one tile and remembers where it rests, so that it can be moved, raised or scaled and still
 * be brought back by `reset`.
 */
#include "screens/solvarra/SVTile.h"

#include "screens/solvarra/SolvarraArt.h"

namespace vx {

SVTile::SVTile(int code, int userId)
    : UIImage(solvarraPicture(Tile(code).isValid() ? "tile_" + QString::number(code) : "tile_others")),
      value(code),
      userId(userId) {
    setScale(RESTING_SCALE);
}

QRectF SVTile::origin() const {
    // Worked out from the stored place, not the present one, so it holds while the tile is raised
    // or moving.
    return {restingPlace, localBounds().size() * RESTING_SCALE};
}

void SVTile::setTileBarPosition(QPointF place) {
    restingPlace = place;
    reset();
}

void SVTile::reset() {
    setPosition(restingPlace);
    setScale(RESTING_SCALE);
}

} // namespace vx

/*
 * Lays out the player's tiles in a row, raises the one he taps and tells its code. Changes to the
 * tiles end in `layOut`, which first drops the selection and stops movements, then places the
 * tiles, fits the bar to its width and emits `changed`. `tiles_` gives the order and `groupEnds`
 * the gaps, while `selected` points into `tiles_` and must be cleared before its tile goes.
 */
#include "screens/solvarra/SVTileBar.h"

#include "engine/display/Tween.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr double SPACE_BETWEEN_TILES = 2;
constexpr double SPACE_BETWEEN_SPLIT_GROUP = 7;
constexpr auto SELECT_TILE_TWEEN_DURATION = 0.2s;
constexpr double SCALE_FOR_SELECTED_TILE = 1;
/// The frame stands this much above the middle of the chosen tile.
constexpr double HIGHLIGHT_LIFT = 1.5;

} // namespace

void SVTileBar::built() {
    highlight->setTouchable(false);
    highlight->removeFromParent();
    touches.clickTap.connect(lifetime(),
                             [this](const UIInteractiveEvent& event) { tapped(event.touchMouseEvent.target); });
}

void SVTileBar::showTiles(const Hand& hand) {
    clear();
    groupEnds.clear();
    for (const auto& group : hand) {
        for (const int code : group)
            tiles_.push_back(add<SVTile>(code));
        // Holds running totals: groups of 3 and 4 tiles give 3 and 7, so the tile at index 3
        // starts a new group.
        groupEnds.push_back(tilesCount());
    }
    refreshView();
}

void SVTileBar::dealTiles(const Hand& hand) {
    showTiles(hand);
    Landing::dealInTurn(tiles_);
}

void SVTileBar::appendTile(int code) {
    tiles_.push_back(add<SVTile>(code));
    // Not `refreshView`, which would sort the tile in. After a hand of 13 the last group end is
    // 13, the new tile's index, so it gets the wider gap.
    layOut();
    tiles_.back()->land();
}

QPointF SVTileBar::remove(int code) {
    // Of two equal tiles the raised one must go, not the first in the row.
    const bool takesSelected = selected && selected->value == code;
    const auto found = std::ranges::find_if(
        tiles_, [&](const auto& tile) { return takesSelected ? tile.get() == selected : tile->value == code; });
    if (found == tiles_.end())
        return position();

    // Read before the layout below, which changes the bar's scale and x and so the result.
    const QPointF place = transformationMatrix().map((*found)->position());
    (*found)->removeFromParent();
    tiles_.erase(found);
    refreshView();
    return place;
}

void SVTileBar::removeAllTilesAndAnimations() {
    clear();
    layOut();
}

void SVTileBar::clear() {
    // Must come before the tiles are released, as it clears `selected` and resets the tiles still
    // in the list.
    resetAndRemoveAllTweens();
    removeChildren();
    tiles_.clear();
}

void SVTileBar::refreshView() {
    if (groupEnds.size() <= 1)
        std::ranges::sort(tiles_, {}, [](const auto& tile) { return tile->value; });
    layOut();
}

void SVTileBar::layOut() {
    resetAndRemoveAllTweens();
    double right = 0;
    for (int index = 0; index < tilesCount(); ++index) {
        if (index > 0) {
            const bool startsGroup = std::ranges::binary_search(groupEnds, index);
            // Tiles of 50 stand at 0, 52 and 104. If the third starts a group it stands at 111.
            right += SPACE_BETWEEN_TILES + (startsGroup ? SPACE_BETWEEN_SPLIT_GROUP : 0);
        }
        tiles_[index]->setTileBarPosition({right, 0});
        right += tiles_[index]->width();
    }
    const double room = layoutSize().width();
    // A row of 200 in a room of 150 is scaled to 0.75; a shorter row is never enlarged.
    setScale(right > room ? room / right : 1);
    // The parent's x is taken off because the bar is centred on the stage, not in its parent.
    setX((DeviceInfo::StageWidth() - right * scaleX()) / 2 - (parent() ? parent()->x() : 0));
    changed();
}

void SVTileBar::tapped(const DisplayObject* target) {
    const auto found = std::ranges::find(tiles_, target, [](const auto& tile) -> DisplayObject* { return tile.get(); });
    // Jokers, tiles still falling and the tile already chosen are ignored, so one choice is told
    // once.
    if (found != tiles_.end() && (*found)->clickable() && (*found)->hasLanded() && found->get() != selected)
        select(**found);
}

void SVTileBar::select(SVTile& tile) {
    stopMovements();
    selected = &tile;

    const auto move = [this](SVTile& moved, QPointF shift, double scale) {
        return tween(movements, moved, SELECT_TILE_TWEEN_DURATION, Ease::CircOut)
            .position(moved.origin().topLeft() + shift)
            .scale(scale);
    };
    // With a frame 80 wide and a resting tile of 60, `room` is 10: the chosen tile moves left by
    // 5, those before it by 10, and those after it right by 10.
    const double room = (highlight->width() - tile.origin().width()) / 2;
    const double lift = highlight->height() - tile.origin().height();
    // The frame is added only at the end of the movement, because it is placed by the tile's final
    // bounds.
    move(tile, {-room / 2, -lift}, SCALE_FOR_SELECTED_TILE).then([this] { frameSelectedTile(); });
    for (const auto& other : tiles_) {
        // This also lowers the tile chosen before, as targets are reckoned from resting places.
        if (other.get() != selected)
            move(*other, {other->origin().x() < tile.origin().x() ? -room : room, 0}, SVTile::RESTING_SCALE);
    }
    onClickTile(tile.value);
}

void SVTileBar::frameSelectedTile() {
    highlight->setPosition(selected->bounds().center() - highlight->localBounds().center() -
                           QPointF(0, HIGHLIGHT_LIFT));
    addChild(highlight);
}

void SVTileBar::stopMovements() {
    movements.end();
    highlight->removeFromParent();
}

void SVTileBar::resetAndRemoveAllTweens() {
    // Comes before `selected` is cleared, since the step that follows a movement reads it.
    stopMovements();
    selected = nullptr;
    for (const auto& tile : tiles_)
        tile->reset();
}

Hand SVTileBar::getCurrentHandTileValues() const {
    std::vector<int> codes;
    for (const auto& tile : tiles_)
        codes.push_back(tile->value);
    return {codes};
}

std::shared_ptr<DisplayObject> SVTileBar::copyHand() const {
    if (tiles_.empty())
        return nullptr;
    const auto copy = make<Sprite>();
    // Resting places leave out both a raised tile and the bar's own scale.
    for (const auto& tile : tiles_)
        copy->add<SVTile>(tile->value)->setTileBarPosition(tile->origin().topLeft());
    return copy;
}

} // namespace vx

/*
 * Lays discarded tiles out in rows, either at once or after a flight. Tiles in the air are
 * children of the flight holder and move to the scrolled content on landing. Both groups are
 * counted when a place is chosen, so tiles thrown in quick succession get places of their own.
 */
#include "screens/solvarra/SVDiscardPile.h"

#include "client/config/SoundManager.h"
#include "engine/display/Tween.h"

namespace vx {

namespace {

constexpr int ROW_SIZE = 7;
constexpr double DISTANCE_TILE = 2;
constexpr QSizeF WINDOW_SIZE(450, 179);
constexpr auto FLIGHT_TIME = 0.5s;

} // namespace

void SVDiscardPile::declareParts(PartBinder& parts) {
    parts.bind("discardPileSliderTrack", discardPileSliderTrack);
    parts.bind("discardPileThumb", discardPileThumb);
}

void SVDiscardPile::built() {
    window = add<ScrollWindow>(WINDOW_SIZE);
    window->setIndicator(discardPileSliderTrack, discardPileThumb);
    flightHolder = add<Sprite>();
    touches.clickTap.connect(lifetime(), [](const UIInteractiveEvent& event) {
        if (dynamic_cast<SVTile*>(event.touchMouseEvent.target))
            SoundManager::Play(SoundManager::SND_MOUSE_CLICK);
    });
}

int SVDiscardPile::tilesOnTables() const {
    return window->content().numChildren() + flightHolder->numChildren();
}

void SVDiscardPile::append(const TileData& record, Arrival arrival) {
    const auto tile = make<SVTile>(record.value, record.userId);
    // With 9 tiles already there, the quotient is 1 and the remainder 2: the new tile goes to the
    // third place of the second row.
    const auto [row, column] = std::div(tilesOnTables(), ROW_SIZE);
    const QPointF place(column * (tile->width() + DISTANCE_TILE), row * tile->height());
    if (arrival == Arrival::AtOnce) {
        land(*tile, place);
        return;
    }
    // Scrolled before the tween is set up, because the target is reckoned from where the content
    // lies at that moment.
    window->scrollToEnd();
    tile->setPosition(record.x, record.y);
    flightHolder->addChild(tile);
    tween(flights, *tile, FLIGHT_TIME, Ease::ExpoOut)
        .position(window->content().position() + place)
        .then([this, flying = tile.get(), place] { land(*flying, place); });
}

void SVDiscardPile::land(SVTile& tile, QPointF place) {
    // The flight ran in the pile's space, while the place is in that of the content, so the
    // position is set anew.
    tile.setPosition(place);
    window->content().addChild(shared(&tile));
    // The maximum keeps a tile of an upper row that lands late from shortening the content.
    depth = std::max(depth, tile.bounds().bottom());
    window->setContentLength(depth);
    window->scrollToEnd();
}

void SVDiscardPile::reset() {
    // Flights end before their tiles are removed, since the landing step holds only a plain
    // pointer to its tile.
    flights.end();
    flightHolder->removeChildren();
    window->content().removeChildren();
    depth = 0;
    window->setContentLength(depth);
}

} // namespace vx

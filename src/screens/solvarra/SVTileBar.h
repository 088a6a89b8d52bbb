#pragma once

#include "client/model/Records.h"
#include "engine/layout/UIHolder.h"
#include "screens/solvarra/SVTile.h"

namespace vx {

/// The player's own tiles, centred on the stage, from which he picks his discard. It only tells of his choice; when
/// that is sent is the seat manager's business. Its layout is `TTileBar`, whose width a long hand shrinks to.
class SVTileBar : public UIHolder {
public:
    using Tiles = std::vector<std::shared_ptr<SVTile>>;

    using UIHolder::UIHolder;

    /// The code of each newly chosen tile.
    Signal<int> onClickTile;
    /// The bar was laid out, and may hold other tiles.
    Signal<> changed;

    /// A hand of one group is sorted; several groups keep their order and stand apart.
    void showTiles(const Hand& hand);
    /// Shows a hand dealt now: its tiles fall into their places one after the other, and each takes taps once there.
    void dealTiles(const Hand& hand);
    /// A drawn tile falls into its place apart at the end, where it stands until the next layout.
    void appendTile(int code);
    /// Takes out the selected tile if it has this code, or else the first that has. Gives the place where it stood, in
    /// the parent's space: the bar's own when there is no such tile.
    QPointF remove(int code);
    void removeAllTilesAndAnimations();
    void refreshView();

    bool enabled() const { return touches.Enabled(); }
    void setEnabled(bool enabled) { touches.setEnabled(enabled); }

    /// Null while none is chosen.
    const SVTile* selectedTile() const { return selected; }
    /// Drops the selection and brings every tile to rest.
    void resetAndRemoveAllTweens();

    const Tiles& tiles() const { return tiles_; }
    int tilesCount() const { return int(tiles_.size()); }
    /// The codes in the bar's order, as one group.
    Hand getCurrentHandTileValues() const;
    /// A picture of the hand for the summary panel; null for an empty bar.
    std::shared_ptr<DisplayObject> copyHand() const;

private:
    void declareParts(PartBinder& parts) override { parts.bind("tileHighlight", highlight); }
    void built() override;

    void clear();
    void layOut();
    void tapped(const DisplayObject* target);
    void select(SVTile& tile);
    void frameSelectedTile();
    void stopMovements();

    Tiles tiles_;
    /// The positions at which a group ends.
    std::vector<int> groupEnds;
    SVTile* selected = nullptr;
    Part<UIImage> highlight;
    UIInteractiveObjectSignalSet touches{*this};
    Lifetime movements;
};

} // namespace vx

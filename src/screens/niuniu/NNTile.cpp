/*
 * Draws cards from a shared set of pictures and recycles the tiles through a pool. `Get` clears
 * what an earlier user left on a tile, and `Dispose` detaches it. A new resting place is applied
 * through `reset`, which also ends motion.
 */
#include "screens/niuniu/NNTile.h"

#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "engine/display/Tween.h"
#include "engine/layout/Converter.h"

namespace vx {

namespace {

struct CardPictures {
    UISettings clip = viewSettings("game_NiuNiu/niuniuCards", "niuniuCards");
    // Built from `clip`, so it has to stay declared after it.
    Textures frames = Converter::convertTextures(*clip.layout, clip.textureSource);
};

TexturePtr pictureOf(int code) {
    return Runtime::get<CardPictures>().frames.at(Card(code).frame());
}

} // namespace

NNTile::NNTile(int value) {
    setName("card");
    setValue(value);
}

std::shared_ptr<NNTile> NNTile::Get(int value) {
    auto tile = Pool<NNTile>::take();
    tile->setValue(value);
    tile->setTouchable(true);
    tile->landing.stop(*tile);
    // Also ends leftover tweens and brings the scale back to 1.
    tile->setTileBarPosition({});
    return tile;
}

void NNTile::Dispose(const std::shared_ptr<NNTile>& tile) {
    if (!tile)
        return;
    Pool<NNTile>::give(tile);
    tile->lifetime().end();
    tile->landing.stop(*tile);
    tile->removeFromParent();
}

TexturePtr NNTile::backFaceTexture() {
    return pictureOf(Card::FACE_DOWN);
}

void NNTile::setValue(int value) {
    value_ = value;
    setTexture(pictureOf(value));
}

void NNTile::setTileBarPosition(QPointF origin, double originScale) {
    origin_ = origin;
    originScale_ = originScale;
    reset();
}

void NNTile::reset() {
    // Comes first, or a running tween would move the card away again at its next step.
    killTweensOf(*this);
    setPosition(origin_);
    setScale(originScale_);
}

} // namespace vx

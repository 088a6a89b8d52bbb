/*
 * Lays out the player's cards and keeps a `CardChoice` in step with them, each card at the same
 * index in both. A tap or the hint changes the choice, `raiseChosenCards` then moves the cards to
 * match, and a signal tells the listeners. The id getters read the choice, not the display.
 */
#include "screens/niuniu/NNTileBar.h"

#include "client/config/Assets.h"
#include "engine/display/Tween.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

constexpr Seconds SELECT_TILE_TWEEN_DURATION = 0.2s;
constexpr double CHOSEN_RAISE = 15;
constexpr double CARD_SCALE = 1.4;

} // namespace

void NNTileBar::built() {
    RenderEngine::Obj().makeRoomFor(Assets::Obj().getTextureAtlas("niuniuCards"), CARD_SCALE);
    signals.clickTap.connect(lifetime(), [this](const UIInteractiveEvent& tap) { toggle(tap.touchMouseEvent.target); });
    setEnabled(true);
}

void NNTileBar::setEnabled(bool enabled) {
    signals.setEnabled(enabled);
    setCursor(enabled ? Cursor::Hand : Cursor::Arrow);
}

void NNTileBar::showTiles(const Hand& hand) {
    Hand shown = hand;
    // A hand in one group is sorted; one already split into groups keeps its order.
    if (shown.size() == 1)
        std::ranges::sort(shown.front());
    layOut(shown, {.cardScale = CARD_SCALE, .betweenTiles = 3, .betweenGroups = 12, .niuRaise = 12});

    std::vector<int> codes;
    // Read back from the tiles, because `choice` is addressed by a tile's place in the bar. The
    // new choice also forgets the cards chosen before.
    for (const auto& card : tiles())
        codes.push_back(card->value());
    choice = CardChoice(std::move(codes));
    laidOut();
}

void NNTileBar::dealTiles(const Hand& hand) {
    showTiles(hand);
    Landing::dealInTurn(tiles());
}

void NNTileBar::removeAllTilesAndAnimations() {
    showTiles({});
}

void NNTileBar::toggle(const DisplayObject* touched) {
    const auto card = std::ranges::find_if(tiles(), [touched](const auto& tile) { return tile.get() == touched; });
    // A tap beside the cards, or on one that is still falling, is dropped.
    if (card == tiles().end() || !(*card)->hasLanded())
        return;
    choice.toggle(int(card - tiles().begin()));
    raiseChosenCards();
    cardTapped();
}

void NNTileBar::hintFindNiuNiuAndAutoSelectTiles() {
    if (tilesCount() != CardChoice::HAND_SIZE)
        return;
    choice.takeHint();
    raiseChosenCards();
    hinted();
}

void NNTileBar::raiseChosenCards() {
    for (int place = 0; place < tilesCount(); ++place) {
        NNTile& card = *tiles()[place];
        // Measured from the resting place, so repeated calls do not add up: a card resting at y 20
        // goes to 5 when chosen and back to 20 when not.
        const double y = card.origin().y() - (choice.isChosen(place) ? CHOSEN_RAISE : 0);
        killTweensOf(card);
        if (card.y() != y)
            tween(lifetime(), card, SELECT_TILE_TWEEN_DURATION, Ease::CircOut).y(y);
    }
}

std::vector<int> NNTileBar::leftHandCardIds() const {
    return choice.chosenCodes();
}

std::vector<int> NNTileBar::rightHandCardIds() const {
    return choice.otherCodes();
}

Hand NNTileBar::getCurrentHandTileValues() const {
    return {choice.codes()};
}

std::shared_ptr<DisplayObject> NNTileBar::copyOfCards() const {
    auto copy = make<Sprite>();
    copy->setTouchable(false);
    for (const auto& card : tiles()) {
        const auto picture = copy->add<Image>(card->texture());
        // The resting place is used, so a chosen card is not raised in the copy.
        picture->setPosition(card->origin());
        picture->setScale(card->scaleX());
    }
    return copy;
}

} // namespace vx

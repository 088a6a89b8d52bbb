/*
 * Sizes and dresses a room's card, with the highlight's height as the only record of the card's
 * present height. A new height and a new lobby both end in arrange(), which places the parts again
 * from that height. The tournament card adds its closed label to the same two steps, so its
 * overrides call the base first.
 */
#include "screens/lobby/UIRoomButton.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/protocol/LobbyScreenData.h"

namespace vx {

namespace {

constexpr Rgb NAME_COLOR = 0xF8F3E6;
constexpr Rgb SELECTED_NAME_COLOR = 0xF5E3B0;
constexpr double CLOSED_ALPHA = 0.7;

/// A card lower than this has no rule above its name.
constexpr double TALL_CARD = 260;
constexpr double TALL_FOOT = 68;
constexpr double SHORT_FOOT = 46;
constexpr double EMBLEM_MARGIN = 8;

QString nameKeyOf(const QString& roomId) {
    if (roomId == LobbyScreenData::ID_ROOM_SITANDGO())
        return "sitandgo";
    if (roomId == LobbyScreenData::ID_ROOM_TOURNAMENT())
        return "tournament";
    return roomId == LobbyScreenData::ID_ROOM_FREE() ? "freetable" : "cashtable";
}

} // namespace

void UIRoomButton::declareParts(PartBinder& parts) {
    parts.bind("plate", plate);
    parts.bind("emblem", emblem);
    parts.bind("rule", rule);
    parts.bind("highlight", highlight);
}

void UIRoomButton::built() {
    // Read here, before a setHeight() can change the highlight, so that fullHeight() keeps the
    // layout's figure.
    fullHeight_ = cardHeight();
    setSelected(false);
}

void UIRoomButton::setRoomId(const QString& id) {
    roomId_ = id;
    setText(Language::Obj().text(nameKeyOf(id), LetterCase::Upper));
}

void UIRoomButton::setSelected(bool selected) {
    highlight->setVisible(selected);
    setTextColor(selected ? SELECTED_NAME_COLOR : NAME_COLOR);
}

void UIRoomButton::showLobby(LobbyId lobbyId) {
    setFontName(gameFontOf(lobbyId));
    shadeForLobby(*this, lobbyId);
    plate->jumpToFrame(gameFrameOf(lobbyId));
    emblem->jumpToFrame(gameFrameOf(lobbyId));
    // Comes after the frame jumps, because it stretches and measures what the plate and emblem
    // hold in the new frame.
    arrange();
}

void UIRoomButton::setHeight(double height) {
    highlight->setHeight(height);
    arrange();
}

void UIRoomButton::arrange() {
    const double cardHeight = highlight->height();
    plate->childAt(0)->setHeight(cardHeight);

    const bool isTall = cardHeight >= TALL_CARD;
    const double foot = isTall ? TALL_FOOT : SHORT_FOOT;
    const double footTop = cardHeight - foot;
    rule->setVisible(isTall);
    rule->setY(footTop);
    textField()->setY(footTop + (foot - textField()->height()) / 2);

    // A card of 260 is tall: its foot takes 68, footTop is 192, the emblem goes to 100 + 4 = 104
    // and may fill 184. A card of 200 has a foot of 46, so footTop is 154, the emblem goes to 85
    // and may fill 146. The emblem shrinks to fit but is not enlarged.
    emblem->setY((EMBLEM_MARGIN + footTop) / 2 + EMBLEM_MARGIN / 2);
    emblem->setScale(std::min(1.0, (footTop - EMBLEM_MARGIN) / emblem->localBounds().height()));
}

void UITourRoomButton::declareParts(PartBinder& parts) {
    UIRoomButton::declareParts(parts);
    parts.bind("comingSoon", comingSoon);
}

void UITourRoomButton::showLobby(LobbyId lobbyId) {
    UIRoomButton::showLobby(lobbyId);
    const bool isOpen = lobbyId != LobbyId::Niuniu || GameSetting::Obj().NIUNIU_enableTournament;
    setEnabled(isOpen);
    // Goes over the children both ways, so a card that was closed in one lobby gets its full alpha
    // back in another.
    for (const auto& child : children())
        child->setAlpha(isOpen || child == comingSoon ? 1 : CLOSED_ALPHA);
    comingSoon->setText(Language::Obj().text("comingsoon", LetterCase::Upper));
    comingSoon->setVisible(!isOpen);
}

void UITourRoomButton::arrange() {
    UIRoomButton::arrange();
    // Needs the emblem's new position, hence after the base has arranged the card.
    comingSoon->setY(emblem->y() - comingSoon->height() / 2);
}

} // namespace vx

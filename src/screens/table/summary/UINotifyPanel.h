#pragma once

#include "client/widgets/LobbySingleton.h"
#include "engine/display/Sprite.h"

namespace vx {

class NotifyBetDiscardButton;
class Screen;
class TableScreen;

/// The turn notices: one button for each table that waits for the player's decision; the table in front needs none.
/// They lie on the screen in front, below its dialogs, in the room that it leaves them beside every button that it may
/// show and beside its bets and balances. Each keeps its place until it goes, or until another screen comes to the
/// front. Short of room they get a little smaller, and then name only their tables.
class UINotifyPanel : public Sprite, public LobbySingleton<UINotifyPanel> {
public:
    /// Raises, changes or removes the table's notice, as its status says.
    void inAction(TableScreen& screen);
    /// To be called whenever another screen has come to the front, or has changed what it shows.
    void refreshView();

private:
    /// Keeps each waiting table in its place while the same screen stays in front, and gives a new one the first free
    /// place.
    void keepPlaces(const Screen* focused);
    void lieBelowDialogsOf(Screen& screen);

    /// In the order in which they were raised. Only those that are shown are children.
    std::vector<std::shared_ptr<NotifyBetDiscardButton>> buttons;
    /// The tables whose notices are shown, by their places from the first; none where a notice went. Only compared,
    /// never followed, like the screen for which they hold.
    std::vector<const TableScreen*> slots;
    const Screen* slotsFor = nullptr;
};

} // namespace vx

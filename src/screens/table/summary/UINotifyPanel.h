#pragma once

#include "client/widgets/LobbySingleton.h"
#include "engine/display/Sprite.h"

namespace vx {

class NotifyBetDiscardButton;
struct NoticeRoom;
class Screen;
class TableScreen;

/// The turn notices: one button for each table that waits for the player's decision; the table in front needs none.
/// They lie on the screen in front, below its dialogs, in the room that it leaves them beside every button that it may
/// show and beside its bets and balances. Each keeps its place and its size until it goes, also while another table
/// comes to the front, as long as that table leaves the place free; a new one takes a free place. The size is chosen
/// for as many notices as may come at once, so that the last of them still finds room. Those that find none wait.
class UINotifyPanel : public Sprite, public LobbySingleton<UINotifyPanel> {
public:
    /// Raises, changes or removes the table's notice, as its status says.
    void inAction(TableScreen& screen);
    /// To be called whenever another screen has come to the front, or has changed what it shows.
    void refreshView();

private:
    /// Short of room the notices name only their tables, and then they get a little smaller.
    struct Style {
        bool compact = false;
        double scale = 1;

        bool operator==(const Style&) const = default;
    };
    struct Placed {
        /// Only compared, never followed.
        const NotifyBetDiscardButton* button;
        QRectF place;
    };

    bool waits(const NotifyBetDiscardButton& button, const Screen& focused) const;
    /// The size of a notice of that style; the widest of those there are now.
    QSizeF sizeOf(Style style) const;
    Style chooseStyle(const Screen& focused, const NoticeRoom& room, const std::vector<QRectF>& obstacles,
                      std::size_t waiting) const;
    void lieBelowDialogsOf(Screen& screen);

    /// In the order in which they were raised. Only those that are shown are children.
    std::vector<std::shared_ptr<NotifyBetDiscardButton>> buttons;
    /// The shown notices, in the space of the screen for which they were placed, in the order of their placing.
    std::vector<Placed> placed;
    Style style;
    /// Only compared, never followed.
    const Screen* placedFor = nullptr;
};

} // namespace vx

#pragma once

#include "client/widgets/VxButton.h"
#include "engine/layout/IView.h"
#include "engine/layout/UIImage.h"
#include "screens/lobby/list/UINormalTablePlayerCount.h"

namespace vx {

/// The parts of a list row and how they make room for each other. `LobbyTableRow` fills them.
class UILobbyTableRowBase : public UIHolder, public IView {
public:
    enum class Kind { Configuration, RunningTable, Tournament };
    enum JoinFrame { JOIN_FULL, JOIN_TABLE, JOIN_TOURNAMENT };
    enum CoinFrame { COIN_CASH, COIN_PLAY_MONEY };
    enum StateFrame {
        FRAME_REGISTERING,
        FRAME_REGISTERED,
        FRAME_RUNNING,
        FRAME_FINISHED,
        FRAME_ANNOUNCE,
        FRAME_SUSPENDED,
        FRAME_CANCELLED,
        FRAME_STARTING
    };

    Part<UILabel> normalTableName;
    Part<UISpriteClip> coin;
    Part<UILabel> quickJoinPlayerCountLabel;
    Part<UINormalTablePlayerCount> playerCountLabel;
    Part<UILabel> tourName;
    Part<UILabel> tourBuyin;
    Part<UILabel> timeLabel;
    Part<VxButton> joinButton;

    void init(IController& controller) override;
    void resize() override {}

    void setRowWidth(double width);
    /// Shows the background that belongs to this place in the list.
    void setIndex(int index);
    /// Shows the parts of one kind of row and hides the others.
    void setKind(Kind kind);
    void showStakes(const QString& stake, const QString& buyIn);
    void showState(StateFrame frame);
    /// The last line of a tournament.
    void showRegistrations(int count, bool withRegisteredMark);

protected:
    UILobbyTableRowBase(const QString& layout, LobbyId skin);

private:
    void declareParts(PartBinder& parts) override;

    LobbyId skin;
    double rowWidth = 0;
    double textEnd = 0;
    Part<UISprite> bg;
    Part<UIImage> blindIcon;
    Part<UILabel> blindLabel;
    Part<UILabel> buyInLabel;
    Part<UIImage> tourIcon;
    Part<UISpriteClip> stateClip;
    Part<UILabel> registeredLabel;
    Part<UIImage> totalPlayersIcon;
    Part<UILabel> totalPlayersLabel;
    Part<UIImage> timeIcon;
};

/// A row that is a plate of its own.
class UILobbyTableRowNiuniu : public UILobbyTableRowBase {
public:
    UILobbyTableRowNiuniu() : UILobbyTableRowBase("lobby_common/UILobbyTableRowNiuniu", LobbyId::Niuniu) {}
};

/// A row that is a light or a dark stripe.
class UILobbyTableRowMj : public UILobbyTableRowBase {
public:
    UILobbyTableRowMj() : UILobbyTableRowBase("lobby_common/UILobbyTableRowMj", LobbyId::Solvarra) {}
};

} // namespace vx

#pragma once

#include "client/protocol/LobbyScreenData.h"
#include "client/session/ShareScreenHandler.h"
#include "client/widgets/Backgrounds.h"
#include "client/widgets/VxButton.h"
#include "screens/lobby/LeaderBoardPoll.h"
#include "screens/lobby/LobbyId.h"
#include "screens/lobby/list/ITableListHost.h"

namespace vx {

class UIAnnouncementNotice;
class UIBottomPanelMenu;
class UILobbyTableListHolder;
class UIRoomButton;
class UITopPanelMenu;
class UITourRoomButton;

/// The screen after the login: the rooms, the selected room's tables and the two bars. It stays on the stack below the
/// table screens, where the functions of `handlers/` go on answering its messages.
class UILobbyScreen : public ShareScreenHandler, public ITableListHost {
public:
    /// Builds the lobby when there is none. Its own parts must not ask for it while they are being built.
    static UILobbyScreen& Obj();
    static bool IsShown();
    /// Drops the lobby, if there is one, and runs the `LobbyTeardown`.
    static void DestroyInstance();
    /// Closes every table screen without telling the server, and empties the screen stack.
    static void CloseAllScreens();

    UILobbyScreen();

    LobbyScreenData lobbyData;
    LeaderBoardPoll leaderBoardPoll{lobbyData.leaderBoardData};

    /// The arguments of each `updateTourLobbyBut`.
    Signal<QString, bool, bool, bool> registrationStated;

    Part<UILobbyTableListHolder> holder;
    Part<UITopPanelMenu> topPanel;
    Part<UIBottomPanelMenu> bottomPanel;
    Part<UIAnnouncementNotice> notice;

    void focus() override;
    /// Along the top bar, beside the player, the news and his balances. The news makes way for them down to a part
    /// that stays in sight.
    NoticeRoom noticeRoom() const override;
    void noticesLaidOut(const std::vector<QRectF>& places) override;
    void Close(CloseOptions options = {}) override;

    /// Fades over to the skin, unless it is the one that shows.
    void showLobby(LobbyId lobbyId);
    /// Shows the game's skin and asks for its rooms.
    void chooseP2PGame(const QString& gameCode);

    // The first room is selected when both of these have been called.
    void showPlayer();
    void showRooms(const RoomListData& rooms);
    /// Shows the player's present name, balances and menu.
    void refreshBars();

    /// The cash room until one has been selected.
    QString SelectedRoom() const;
    /// Asks for the room's tables, unless it has just done so.
    void setSelectedRoom(const QString& roomId);
    TableListOutData* tableListOf(const QString& roomId) override { return lobbyData.tableListOutsData.listOf(roomId); }
    TableListOutData* SelectedTableListOutData() override { return tableListOf(SelectedRoom()); }
    /// Keeps a room's list, and shows it if that room is the selected one.
    void showTableList(const TableListOutData& list);

    /// Brings the table's screen to the front, or opens it to observe. Null, after an alert, when too many are open.
    std::shared_ptr<IGameScreen> loadGameScreenWithNewTable(RealTableData& table) override;
    /// Records whether the player is registered for the tournament.
    void updateTourLobbyBut(const QString& tournamentActorId, bool isRegistered, bool isPendingRegister = false,
                            bool isPendingUnregister = false);

    void animateNewsIfVisible(bool animate);
    void addBackgroundClickHandler(Lifetime& whileOpen, std::function<void()> action);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void fitToStage();
    void makeRoomForStartNotice();
    void connectButtons();
    void waitForPlayer();
    void applyLobby(LobbyId lobbyId);
    std::array<UIRoomButton*, 3> roomButtons() const;
    void assignRooms();
    void refreshRoomButtonY();
    void autoJoinRoomFirstTime();
    void requestRoom(const QString& roomId);

    Part<UIBackgroundClip> lobbyBackground;
    Part<VxButton> summaryButton;
    Part<UIRoomButton> cashGameButton;
    Part<UITourRoomButton> tournamentButton;
    Part<UIRoomButton> freeTableButton;

    /// Where the list begins while no tournament start banner shows.
    double listTop = 0;
    LobbyId currentLobbyId = LobbyId::Niuniu;
    bool playerIsKnown = false;
    bool firstRoomIsDue = true;
    Lifetime fading;
    /// Holds the dark layer and the spinner.
    Lifetime waitingForPlayer;
};

} // namespace vx

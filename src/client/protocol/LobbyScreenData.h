#pragma once

#include "client/protocol/HttpReplies.h"
#include "client/protocol/LobbyMessages.h"

namespace vx {

/// How a tournament ended for the player. The place and the prize come in separate messages, in either order.
struct TourFinishPlayerData {
    enum Field { FINISHED, REWARD, COMPLETE_CLOSED };

    QString finishMsg;
    QString rewardMsg;
    QString resultPlace;
    QString rewardTxt;
    bool tourCompletelyClosed = false;
    bool alertShown = false;

    /// All that the player is to be told so far.
    QString text() const;
};

/// The lobby's state and requests, and the rules of rooms and balances. It holds no view: the spinners and alerts are
/// the lobby screen's, which listens to the signals here.
class LobbyScreenData {
public:
    static constexpr int FRAME_TAMBERLO = 0;
    static constexpr int FRAME_NIUNIU = 1;
    static constexpr int FRAME_VTRX = 2;
    static constexpr std::chrono::seconds DELAY_CLICK_REFRESH{10};
    static constexpr int MAX_OPEN_TABLES_ALLOW = 5;

    static QString ID_ROOM_FREE() { return RoomIds::Obj().free; }
    static QString ID_ROOM_NORMAL() { return RoomIds::Obj().normal; }
    static QString ID_ROOM_SITANDGO() { return RoomIds::Obj().sitAndGo; }
    static QString ID_ROOM_TOURNAMENT() { return RoomIds::Obj().tournament; }

    /// The skin of the alerts about that table or tournament.
    static int getFrameStyle(const QString& actorId);
    /// Whether it is played for play money.
    static bool isRoomFree(const BaseTableData& table);
    /// Whether it is played for cash.
    static bool isRoomNormal(const BaseTableData& table);
    static QString getTableCurrencySymbol(const BaseTableData& table);
    static QString getRoomCurrencySymbol(bool roomIsNormal);
    /// Whether the user's balance, with the chips already on the table, is enough to sit there.
    static bool allowToBuyIn(const UserData* user, const BaseTableData& table, Wallet joinInType,
                             double chipOnTable = 0);

    /// By the clock's `elapsed`; zero when the next room selection must send.
    Milliseconds lastTimeSendJoinRoomCategory{};
    /// The tournament of the last successful registration.
    QString registerTableActorId;
    TableListOutsData tableListOutsData;
    LeaderBoardData leaderBoardData;
    std::map<QString, TourFinishPlayerData> tourFinishPlayerDataByTourActorId;

    /// The tournament's actor id and the text of its one alert: to show the first time, to put in its place after.
    Signal<QString, QString> finishAlertRaised;
    Signal<QString, QString> finishAlertChanged;
    /// The tournament's name, the place and the prize of a player who logged in through the social network.
    Signal<QString, QString, QString> winReadyToShare;

    const std::optional<RoomListData>& roomListData() const { return roomListData_; }
    /// A list also tells the room ids, which then hold for the rest of the run.
    void setRoomListData(std::optional<RoomListData> rooms);

    /// Notes the text of the place or of the prize, or, without a value, that the tournament is over for everybody.
    void setTourFinishPlayerData(const QString& tourActorId, TourFinishPlayerData::Field type,
                                 const QString& value = {}, const QString& rewardTxt = {},
                                 const QString& resultPlace = {});
    void alertTournamentFinishMsg(const QString& tourActorId);

    /// Unless forced, asks at most once in `DELAY_CLICK_REFRESH`.
    void refreshBalance(bool forceToRefresh);

    static void sendJoinP2PGame(const QString& p2pGameCode);
    static void sendJoinRoomCategory(const QString& catId);
    static void sendJoinTableConfig(const QString& tableConfigActorId);
    static void sendRequestRefreshNormalTable(const QString& tableActorId);
    static void sendChangeAvatar(int inAvatarID);
    static void sendRegisterNewNickname(const QString& inNickName, int inAvatarID);
    static void sendObserveTournament(const QString& tourActorId);
    static void sendQuitObserveTournament(const QString& tourActorId);
    static void sendRequestTournamentRegisterList(const QString& tourActorId);
    static void sendRequestCurrentAwardInfo(const QString& tourActorId);

private:
    void shareWin(const QString& tourActorId, const TourFinishPlayerData& finish);

    std::optional<RoomListData> roomListData_;
    std::optional<Milliseconds> lastWalletRefresh;
};

} // namespace vx

/*
 * Applies the server's news about who sits at the table to the seats, the log and the user
 * records. Joins and whole snapshots both pass through `addOrModifySeatedPlayerData`, which seats
 * a new user or updates one already there. When the news concerns the player himself, signals such
 * as `playerSatOut` and `playerRebought` are raised for the rest of the table to act on.
 */
#include "screens/table/TableRoster.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/widgets/WordFilter.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

bool isPlayer(int userId) {
    return userId == UserData::player().id;
}

// User and place must both match, so somebody who has changed seats counts as missing and is
// seated anew.
bool listsAt(const RealTableData& snapshot, int userId, int serverSeat) {
    return std::ranges::any_of(snapshot.seatedPlayersMap(), [&](const SeatedPlayerData& seated) {
        return seated.userId == userId && seated.serverPos == serverSeat;
    });
}

} // namespace

void TableRoster::handlePlayerJoinTable(const PlayerJoinTableData& join) {
    // The welcome message is read only after the call, which fills it in for a newcomer.
    if (addOrModifySeatedPlayerData(join))
        log.appendSystemMessage(gameData.welcomeMessages.value(join.userId), Language::Obj().text("jointable"));
}

void TableRoster::handlePlayerSitout(const PlayerSitoutData& sitOut) {
    SetUserAway(sitOut.userSitOutId, true);
    seats.SetPlayingUser(sitOut.userSitOutId, false);
    logAbout(sitOut.userSitOutId, "yousitout", "oneplayersitout");
    // Raised last, so that listeners find the seat already marked away and not playing.
    if (isPlayer(sitOut.userSitOutId) && seats.playerSeat())
        playerSatOut();
}

void TableRoster::handlePlayerBack(const PlayerBackData& back) {
    SetUserAway(back.userBackId, false);
    logAbout(back.userBackId, "welcomeyouback", "oneplayerback");
}

void TableRoster::handlePlayerRebuy(const PlayerRebuyData& rebuy) {
    // The chips are added before the signal, so listeners see the new amount.
    addChips(rebuy.userId, rebuy.buyInAmount);
    if (isPlayer(rebuy.userId) && seats.playerSeat())
        playerRebought();
}

void TableRoster::handlePlayerConnectStatus(const PlayerConnectStatusData& status) {
    TableSeat* seat = seats.getExistingSeatByUserId(status.userId);
    if (!seat)
        return;
    seat->seatData.user->disconnect = !status.connected;
    // Zero seconds for a user who is connected again, whatever time the message carries.
    seat->setDisconnectExtraTimeCountDown(status.connected ? 0 : status.disconnectExtraTime);
}

void TableRoster::handleTableChatOut(const TableChatOutData& chat) {
    const std::optional<QString> message = Helpers::FilterChatMsg(chat, UserData::player().id);
    // No text after filtering means that nothing is logged.
    if (!message)
        return;
    // Somebody who chats without a seat is named as an observer.
    QString speaker = Language::Obj().text("observer");
    if (isPlayer(chat.userid))
        speaker = Language::Obj().text("you");
    else if (const TableSeat* seat = seats.getExistingSeatByUserId(chat.userid))
        speaker = seat->seatData.user->nickName();
    log.appendChatMessage(Language::Obj().labelled(speaker), *message);
}

void TableRoster::handlePlayerChips(const PlayerChipsData& players) {
    // Everybody is cleared first, so that only those in this message count as playing. `chips`
    // must be at least as long as `userIds`, or `at` throws.
    seats.SetAllUsersNotPlaying();
    for (std::size_t index = 0; index < players.userIds.size(); ++index) {
        setChips(players.userIds[index], players.chips.at(index));
        seats.SetPlayingUser(players.userIds[index], true);
    }
    if (seats.playerIsPlaying())
        playerDealtIn();
}

void TableRoster::handleTableWinnerByOthersFold(const TableWinnerByOthersFoldData& winner) {
    if (TableSeat* seat = seats.getExistingSeatByUserId(winner.userId))
        seat->seatData.setIsWinnerByOthersFold(true);
}

void TableRoster::takeSnapshot(const RealTableData& snapshot) {
    gameData.table->tableInfo.loadFrom(snapshot.tableInfo);
    gameData.curHandId = snapshot.gameRecordId;

    // Those who left or moved stand up before anybody sits down, so their places are free for the
    // users listed there.
    for (const int userId : seats.getListAllSeatedUsersId()) {
        if (!listsAt(snapshot, userId, UserData::GetUserById(userId).GetMultiServerSeat(gameData.tableActorId())))
            standUpPlayer(userId);
    }
    for (const SeatedPlayerData& seated : snapshot.seatedPlayersMap()) {
        PlayerJoinTableData join;
        join.loadFromData(seated, seated.serverPos, gameData.tableActorId());
        addOrModifySeatedPlayerData(join);
    }
    seats.offerFreeSeats();
}

void TableRoster::standUpPlayer(int userId) {
    // Noted beforehand, because afterwards the player's seat can no longer be found.
    const bool playerLeaves = isPlayer(userId) && seats.playerSeat();
    seats.standUp(userId);
    if (playerLeaves)
        playerStoodUp();
}

void TableRoster::setChips(int userId, double chips) {
    if (TableSeat* seat = seats.getExistingSeatByUserId(userId))
        seat->setChips(chips);
}

void TableRoster::addChips(int userId, double amount) {
    // Added in cents to keep binary fractions out: 0.1 and 0.2 make 0.3, not 0.30000000000000004.
    if (TableSeat* seat = seats.getExistingSeatByUserId(userId))
        seat->setChips((Cents::nearest(seat->seatData.ChipsOfExistingUser()) + Cents::nearest(amount)).amount());
}

bool TableRoster::addOrModifySeatedPlayerData(const PlayerJoinTableData& join) {
    UserData& user = UserData::GetUserById(join.userId);
    user.loadFromPlayerJoinData(join);
    // A join message can also report a departure. The false result keeps `handlePlayerJoinTable`
    // from logging an arrival.
    if (join.state == "quit") {
        standUpPlayer(user.id);
        return false;
    }

    // A user who already sits keeps his seat, and only his standing and chips are brought up to
    // date.
    if (!seats.getExistingSeatByUserId(user.id)) {
        if (!seats.sitDown(user, join.serverPos))
            return false;
        // Raised before the away state and the chips of this message are set, so a listener must
        // not count on them yet.
        if (isPlayer(user.id))
            playerSatDown();
    }
    SetUserAway(user.id, join.away);
    setChips(user.id, join.chips);
    if (gameData.gameStarted)
        seats.UpdateUserState(user.id, join.state);

    GameSetting::Obj().playerNameByIdDict[user.id] = user.nickName();
    // The first text made for a user stays, even if his nickname changes later.
    if (!gameData.welcomeMessages.contains(user.id))
        gameData.welcomeMessages[user.id] = TableLog::nameOf(user.id);
    return true;
}

void TableRoster::SetUserAway(int userId, bool isAway) {
    TableSeat* seat = seats.getExistingSeatByUserId(userId);
    if (!seat)
        return;
    // Set before `refreshData`, so that the seat is redrawn with the new state.
    seat->seatData.setIsAway(isAway);
    seat->refreshData();
    if (isPlayer(userId))
        playerAwayChanged();
}

void TableRoster::logAbout(int userId, const QString& ownTextKey, const QString& otherTextKey) {
    const QString text = Language::Obj().text(isPlayer(userId) ? ownTextKey : otherTextKey);
    const QString name =
        isPlayer(userId) ? UserData::player().nickName() : GameSetting::Obj().playerNameByIdDict[userId];
    log.appendSystemMessage({}, fillPlaceholder(text, "nickname", name));
}

} // namespace vx

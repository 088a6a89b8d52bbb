/*
 * Fills a pooled list row from a configuration, a running table or a tournament, and turns touches
 * on its join button into joinTapped. Get takes a row from the pool of its game; refresh binds an
 * item and draws all of it, refreshFromMiniUpdate draws again only what changes while the item
 * stays the same, and Dispose strips the row and gives it back. The row holds its item by plain
 * pointer, so the item must outlive its use here. A tournament's countdown runs only while the
 * view is on the stage.
 */
#include "screens/lobby/list/LobbyTableRow.h"

#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/widgets/LobbySingleton.h"
#include "engine/base/DateUtils.h"
#include "engine/base/Pool.h"

#include <QLineF>

namespace vx {

using namespace std::chrono_literals;

namespace {

using View = UILobbyTableRowBase;

/// A touch that has been this far from where it began is a drag, also in a list that cannot scroll.
constexpr double DRAG_DISTANCE = 10;

/// Gives each skin a pool of its own.
template <typename Skin>
class SkinnedRow final : public LobbyTableRow {
public:
    SkinnedRow() : LobbyTableRow(make<Skin>()) {}

private:
    void returnToPool() override { Pool<SkinnedRow>::give(shared(this)); }
};

using NiuniuRows = Pool<SkinnedRow<UILobbyTableRowNiuniu>>;
using SolvarraRows = Pool<SkinnedRow<UILobbyTableRowMj>>;

// The states in the table are tried in order. What is left shows as registering, or as registered
// if registration is open and the player is in; a registered player in a state outside the table
// still gets FRAME_REGISTERING.
View::StateFrame stateFrameOf(const TournamentData& tournament, bool isRegistered) {
    static constexpr std::array FRAMES{std::pair{TournamentData::LS_STATE_ANNOUNCE, View::FRAME_ANNOUNCE},
                                       std::pair{TournamentData::LS_STATE_RUNNING, View::FRAME_RUNNING},
                                       std::pair{TournamentData::LS_STATE_FINISHED, View::FRAME_FINISHED},
                                       std::pair{TournamentData::LS_STATE_SUSPENDING, View::FRAME_SUSPENDED},
                                       std::pair{TournamentData::LS_STATE_SUSPENDED, View::FRAME_SUSPENDED},
                                       std::pair{TournamentData::LS_STATE_STARTING, View::FRAME_STARTING},
                                       std::pair{TournamentData::LS_STATE_CANCELLED, View::FRAME_CANCELLED}};
    for (const auto& [state, frame] : FRAMES) {
        if (tournament.isInState(state))
            return frame;
    }
    const bool awaitsPlayer = isRegistered && tournament.isInState(TournamentData::LS_STATE_REGISTERING);
    return awaitsPlayer ? View::FRAME_REGISTERED : View::FRAME_REGISTERING;
}

bool startsWhenFull(const TournamentData& tournament) {
    return tournament.roomCategoryId == LobbyScreenData::ID_ROOM_SITANDGO();
}

// A sit-and-go has no clock: it says that it starts when full, and later gives the text for its
// state. Others count down to registerTime while announced and to startTime while registering; in
// any other state, or without a system config, the time left is 0.
QString timeTextOf(const TournamentData& tournament) {
    const Language& language = Language::Obj();
    const bool isAnnounced = tournament.isInState(TournamentData::LS_STATE_ANNOUNCE);
    const bool isAhead = isAnnounced || tournament.isInState(TournamentData::LS_STATE_REGISTERING);
    if (startsWhenFull(tournament))
        return language.text(isAhead ? "startwhenfull" : tournament.state);

    const auto& config = ReferenceData::Obj().systemConfig;
    const QDateTime& nextStep = isAnnounced ? tournament.registerTime : tournament.startTime;
    const qint64 left = config && isAhead ? config->getCurrentCountdownTimestamp(nextStep) : 0;
    return DateUtils::formatCountdownTimestamp(double(left), language.text("day"), language.text("days"));
}

QString stakeOf(const BaseTableData& table) {
    const TableInfoData& info = table.tableInfo;
    return table.gameCode() == BaseTableData::GAMECODE_VTRX ? info.blindDisplayStr() : numberText(info.minBetAmount);
}

void showName(UILabel& label, const BaseTableData& item) {
    label.setText(item.fullDisplayName().toUpper());
    label.setTextColor(item.tableInfo.colorCode);
}

} // namespace

std::shared_ptr<LobbyTableRow> LobbyTableRow::Get(LobbyId lobby) {
    LobbyTeardown::add(&DestroyInstance);
    switch (lobby) {
    case LobbyId::Niuniu:
        return NiuniuRows::take();
    case LobbyId::Solvarra:
        return SolvarraRows::take();
    case LobbyId::None:
        break;
    }
    return nullptr;
}

void LobbyTableRow::Dispose(const std::shared_ptr<LobbyTableRow>& row) {
    if (!row)
        return;
    // A row from the pool is connected anew, so a listener left here would answer the next owner's
    // taps too.
    row->joinTapped.removeAll();
    row->press.reset();
    row->view().playerCountLabel->showClip(false);
    // Leaving the stage also ends the countdown; the row goes to the pool last, once nothing of
    // its old use runs.
    row->view().removeFromParent();
    row->returnToPool();
}

void LobbyTableRow::DestroyInstance() {
    NiuniuRows::clear();
    SolvarraRows::clear();
}

void LobbyTableRow::init() {
    view().init(*this);
    // A row may be filled before it joins the stage, when startCountDown starts nothing, so the
    // countdown begins here.
    view().addedToStage.connect(lifetime(), [this] { startCountDown(); });
    view().removedFromStage.connect(lifetime(), [this] { countDown.end(); });

    UIInteractiveObjectSignalSet& touches = view().joinButton->signals();
    touches.mouseDownTouchBegan.connect(
        lifetime(), [this](const UIInteractiveEvent& event) { press = event.touchMouseEvent.position; });
    touches.mouseTouchMoved.connect(lifetime(), [this](const UIInteractiveEvent& event) {
        // A move of 6 across and 8 down is exactly 10 and still a tap; 8 and 8 is about 11.3 and
        // ends it, even if the finger comes back.
        if (press && QLineF(*press, event.touchMouseEvent.position).length() > DRAG_DISTANCE)
            press.reset();
    });
    touches.clickTap.connect(lifetime(), [this] {
        // The press is cleared before the signal, so one touch joins at most once.
        if (std::exchange(press, std::nullopt))
            joinTapped(*item);
    });
}

void LobbyTableRow::refresh(BaseTableData& tableData, double width, int index) {
    // Another item under a resting finger must not be joined by a touch meant for the one before.
    if (std::exchange(item, &tableData) != &tableData)
        press.reset();
    view().setRowWidth(width);
    view().setIndex(index);
    if (const auto* tournament = dynamic_cast<const TournamentData*>(item))
        showTournament(*tournament);
    else
        showTable();
    refreshFromMiniUpdate();
    startCountDown();
}

void LobbyTableRow::showTable() {
    const bool isRunning = dynamic_cast<const RealTableData*>(item) != nullptr;
    view().setKind(isRunning ? View::Kind::RunningTable : View::Kind::Configuration);
    showName(*view().normalTableName, *item);
    view().coin->jumpToFrame(LobbyScreenData::isRoomFree(*item) ? View::COIN_PLAY_MONEY : View::COIN_CASH);
    const QString symbol = LobbyScreenData::getTableCurrencySymbol(*item);
    view().showStakes(symbol + stakeOf(*item), symbol + item->tableInfo.buyinDisplayStr());
}

void LobbyTableRow::showTournament(const TournamentData& tournament) {
    view().setKind(View::Kind::Tournament);
    showName(*view().tourName, tournament);
    view().tourBuyin->setText(tournament.TourRegisterOptionsDisplayStr());
    view().joinButton->jumpToFrame(View::JOIN_TOURNAMENT);
}

void LobbyTableRow::refreshFromMiniUpdate() {
    if (const auto* table = dynamic_cast<const RealTableData*>(item)) {
        showSeats(*table);
    } else if (const auto* tournament = dynamic_cast<const TournamentData*>(item)) {
        showStanding(*tournament);
    } else if (const auto* configuration = dynamic_cast<const TableConfigData*>(item)) {
        view().quickJoinPlayerCountLabel->setText(numberText(configuration->totalPlayerCount));
        view().joinButton->jumpToFrame(View::JOIN_TABLE);
    }
}

void LobbyTableRow::showSeats(const RealTableData& table) {
    const int seats = table.tableInfo.seatsPerTable;
    view().playerCountLabel->showSeats(table.noPlayers(), seats);
    // With 9 seats, 8 players still offer a place and 9 show the full frame.
    view().joinButton->jumpToFrame(table.noPlayers() < seats ? View::JOIN_TABLE : View::JOIN_FULL);
}

void LobbyTableRow::showStanding(const TournamentData& tournament) {
    const bool isRegistered = UserData::player().registeredTourInfos.contains(tournament.actorId);
    const bool isRegistering = tournament.isInState(TournamentData::LS_STATE_REGISTERING);
    // The button shows only while registration is open and the player is not in; once in, the flag
    // given to showRegistrations is set instead.
    view().joinButton->setVisible(isRegistering && !isRegistered);
    view().showRegistrations(tournament.totalRegisterCount, isRegistering && isRegistered);
    view().showState(stateFrameOf(tournament, isRegistered));
    view().timeLabel->setText(timeTextOf(tournament));
}

void LobbyTableRow::startCountDown() {
    // Ended before the checks: a row that now shows a table would otherwise keep writing the old
    // tournament's time, through a pointer that may no longer hold.
    countDown.end();
    const auto* tournament = dynamic_cast<const TournamentData*>(item);
    if (!tournament || startsWhenFull(*tournament) || !view().stage())
        return;
    const auto tick = [this, tournament] { view().timeLabel->setText(timeTextOf(*tournament)); };
    tick();
    Clock::Obj().every(countDown, 1s, tick);
}

} // namespace vx

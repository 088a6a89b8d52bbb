/*
 * Answers connection events on behalf of a screen, and finds, opens and rebinds table screens. The
 * constructor subscribes the handlers, which turn a broadcast into a change on the socket or the
 * session, an alert, or both. The table functions share one key, the name from
 * `getUniqueTableViewName`: a screen is initialised with it and later looked up by it in the
 * `Director`.
 */
#include "client/session/ShareScreenHandler.h"

#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/ConnectionAlerts.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/ILobby.h"
#include "client/session/ITableScreens.h"
#include "client/session/Main.h"
#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

// The cast gives null for a missing screen as well as for one that is no game screen, and callers
// read null as not open.
std::shared_ptr<IGameScreen> openScreenOf(const BaseTableData& table) {
    Screen* const screen =
        Director::instance().getExistingScreenByName(ShareScreenHandler::getUniqueTableViewName(table));
    return shared(dynamic_cast<IGameScreen*>(screen));
}

} // namespace

ShareScreenHandler::ShareScreenHandler(UISettings settings) : Screen(std::move(settings)) {
    on<PongData>(&ShareScreenHandler::handlePong);
    on<MultiLoginData>(&ShareScreenHandler::handleMultiLogin);
    on<ConnClosedData>(&ShareScreenHandler::handleConnClosed);
    on<ConnFailData>(&ShareScreenHandler::handleConnFail);
    on<SocketInvalidCurrentTryData>(&ShareScreenHandler::handleSocketInvalidCurrentTry);
    on<IdleWarningData>(&ShareScreenHandler::handleIdleWarning);
}

void ShareScreenHandler::handlePong() {
    ISocket* const socket = Main::Obj().Socket();
    // `SocketSession::prove` sets the flag before its ping. A pong that comes while it is clear,
    // or a second handling of the same pong, ends here.
    if (!socket || !socket->SelectingValidSocket())
        return;
    socket->setSelectingValidSocket(false);
    socket->setValid(true);
    Debug::log("CONNECTED");
    Main::Obj().connectionProved();
}

void ShareScreenHandler::handleMultiLogin() {
    Main::Obj().loggedInElsewhere();
    ConnectionAlerts::Obj().showMultipleLogin();
}

void ShareScreenHandler::handleConnClosed(const ConnClosedData& event) {
    // The socket ends an idle or silent session by itself, without knowing of a login elsewhere; the session knows.
    const bool loggedInElsewhere = event.loggedInElsewhere || Main::Obj().isLoggedInElsewhere();
    // The answer is taken before the logout, so that nothing the logout resets can change what the
    // alert says.
    Main::Obj().Logout();
    ConnectionAlerts::Obj().showSessionClosed(loggedInElsewhere);
}

void ShareScreenHandler::handleConnFail() {
    ConnectionAlerts::Obj().showConnectionFailed();
}

void ShareScreenHandler::handleSocketInvalidCurrentTry(const SocketInvalidCurrentTryData& event) {
    ConnectionAlerts::Obj().showConnectionFailed(event.currentTry);
}

void ShareScreenHandler::handleIdleWarning(const IdleWarningData& event) {
    ISocket* const socket = Main::Obj().Socket();
    if (!socket)
        return;
    // Ends the running countdown and starts the idle time anew. The lambda holds a plain pointer,
    // hence the socket's lifetime beside it in the callback.
    const auto keepSession = [socket] {
        socket->removeDisconnectTimeout();
        socket->restartWarningTimer();
    };
    ConnectionAlerts::Obj().showIdleWarning(event.secondsLeft, {socket->lifetime(), keepSession});
}

void ShareScreenHandler::removeAlertForms() {
    // An alert made with `staysUntilRead` survives this.
    AlertForm::CloseAll();
}

void ShareScreenHandler::Reauthenticate() {
    Main::Obj().StartHttpConnecting(true);
    removeAlertForms();
    if (auto* lobby = Runtime::find<ILobby>(); lobby && lobby->lobbyData()) {
        lobby->CloseAllScreens();
        // On an empty stack nobody would hear the new socket's proof.
        Director::instance().push(lobby->screen());
    }
}

QString ShareScreenHandler::getUniqueTableViewName(const BaseTableData& table) {
    // A table without an actor id gets the lobby's name, so a lookup for it meets the lobby's
    // entry.
    return table.actorId.isEmpty() ? Director::instance().LOBBY_SCREEN_NAME : table.actorId;
}

std::shared_ptr<IGameScreen> ShareScreenHandler::GetExistingScreenByTableActorId(const QString& actorId) {
    const BaseTableData* const table = BaseTableData::getItemByActorId(actorId);
    return table ? openScreenOf(*table) : nullptr;
}

std::shared_ptr<IGameScreen> ShareScreenHandler::GetGameScreenByTable(RealTableData& table) {
    auto screen = openScreenOf(table);
    const bool wasOpen = screen != nullptr;
    if (auto* screens = Runtime::find<ITableScreens>(); screens && !wasOpen)
        screen = screens->Get(table.gameCode());
    if (!screen)
        return nullptr;

    // Runs for a new screen and an open one alike, and before the push, so that the screen is
    // initialised by the time it is on the stack.
    screen->Initialise(table, getUniqueTableViewName(table), table.fullDisplayName());
    auto* const summary = Runtime::find<ITableSummary>();
    // A new screen is pushed. An open one is already on the stack and is brought forward by the
    // summary, or by the `Director` when there is no summary.
    if (!wasOpen)
        Director::instance().push(*screen);
    else if (summary)
        summary->ChangeGameScreenByActorId(table.actorId);
    else
        Director::instance().SwapScreen(*screen);
    if (summary)
        summary->AddAvailableTable(table.actorId);
    return screen;
}

std::vector<std::shared_ptr<IGameScreen>>
ShareScreenHandler::findMyGamesByTournamentActorId(const QString& tourActorId) {
    std::vector<std::shared_ptr<IGameScreen>> screens;
    if (const auto* tournament = BaseTableData::getItemAs<TournamentData>(tourActorId)) {
        for (const QString& tableActorId : tournament->TableActorIdList) {
            // Tables without an open screen are skipped: a list of A, B and C with B closed gives
            // A and C.
            if (auto screen = GetExistingScreenByTableActorId(tableActorId))
                screens.push_back(std::move(screen));
        }
    }
    return screens;
}

} // namespace vx

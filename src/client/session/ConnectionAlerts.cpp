/*
 * Gives each kind of connection alert a weak slot, and `show` closes the slot's old alert before
 * it pops up the next. A slot keeps no alert alive, so each use locks it first and passes over one
 * that is gone. An idle warning that is still open is changed in place instead.
 */
#include "client/session/ConnectionAlerts.h"

#include "client/config/Language.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"

namespace vx {

ConnectionAlerts& ConnectionAlerts::Obj() {
    return Runtime::get<ConnectionAlerts>();
}

void ConnectionAlerts::showSessionClosed(bool loggedInElsewhere) {
    // The text goes into the closed-connection slot, so without this a multi-login alert with the
    // same words would stay beside it.
    if (loggedInElsewhere)
        close(multiLoginAlert);
    show(connClosedAlert, Language::Obj().text(loggedInElsewhere ? "multilogindetected" : "connclose"));
}

void ConnectionAlerts::showConnectionFailed(int currentTry) {
    const QString count = currentTry > 0 ? numberText(currentTry) : QString();
    if (const auto alert = show(connFailAlert, fillPlaceholder(Language::Obj().text("connfail"), "count", count)))
        alert->showSpinner();
}

void ConnectionAlerts::showMultipleLogin() {
    show(multiLoginAlert, Language::Obj().text("multilogindetected"));
}

// While a warning stays open, the `onBack` it was shown with remains in force and those of later
// calls are dropped.
void ConnectionAlerts::showIdleWarning(int secondsLeft, Callback<> onBack) {
    const QString text = fillPlaceholder(Language::Obj().text("idlewarningalert"), "time", numberText(secondsLeft));

    // An open warning only changes its text: a new button each second would swallow a press that spans the tick.
    if (const auto open = idleWarningAlert.lock(); open && !open->isClosed())
        open->descLabel->setText(text);
    else if (const auto alert = show(idleWarningAlert, text, std::move(onBack)))
        alert->okButton->setText(Language::Obj().text("imback"));
}

void ConnectionAlerts::closeAtEndOfSession() {
    close(idleWarningAlert);
    close(connFailAlert);
}

std::shared_ptr<AlertForm> ConnectionAlerts::show(Slot& slot, const QString& text, Callback<> onClose) {
    close(slot);
    const auto alert = Helpers::PopUpAlert(text, {.onClose = std::move(onClose), .font = MessageFont::Game});
    slot = alert;
    return alert;
}

void ConnectionAlerts::close(Slot& slot) {
    // The slot is emptied before `Close` runs, so nothing that sets off finds the old alert there.
    if (const auto alert = std::exchange(slot, {}).lock())
        alert->Close();
}

} // namespace vx

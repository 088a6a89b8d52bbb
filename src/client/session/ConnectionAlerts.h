#pragma once

#include "client/widgets/AlertForm.h"

namespace vx {

/// The alerts about the connection. Each takes the place of the last of its kind, so however many screens answer an
/// event, one alert remains.
class ConnectionAlerts {
public:
    static ConnectionAlerts& Obj();

    /// The player reads why it closed: a login elsewhere says so, in place of its own alert.
    void showSessionClosed(bool loggedInElsewhere = false);
    /// It has a spinner and no button. The number of the reconnect try is left out while there has been none.
    void showConnectionFailed(int currentTry = 0);
    void showMultipleLogin();
    void showIdleWarning(int secondsLeft, Callback<> onBack);

    /// Closes the alerts that speak of a session which still runs.
    void closeAtEndOfSession();

private:
    using Slot = std::weak_ptr<AlertForm>;

    static std::shared_ptr<AlertForm> show(Slot& slot, const QString& text, Callback<> onClose = {});
    static void close(Slot& slot);

    Slot connClosedAlert;
    Slot connFailAlert;
    Slot multiLoginAlert;
    Slot idleWarningAlert;
};

} // namespace vx

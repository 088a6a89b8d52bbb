#pragma once

#include "support/Scenario.h"
#include "support/scenario/RoomSamples.h"
#include "support/scenario/TournamentSamples.h"

namespace vx {

/// A scenario about tournament 1, which is open for registration and costs 10 + 1 in cash.
class TournamentScenario : public Scenario {
protected:
    const QString id = "NIUNIU_tournament_1";
    QJsonObject details = samples::tournamentDetails(1, "REGISTERING", clock.now().addDays(1));

    /// Sends the details again, with these members changed from now on.
    void update(const QJsonObject& changes = {}) {
        details = samples::with(details, changes);
        server.send("tournamentLobbyUpdate", details);
    }

    /// Opens the popup as a ticket does, and clears the requests.
    void openPopup() {
        server.send("tournamentInfoForTicket", QJsonObject{{"items", QJsonArray{details}}});
        update();
        server.clearRequests();
    }

    void settle(const QString& type, const QString& status, const QString& failReason = {}) {
        server.send(
            "tournamentRegisterStatus",
            QJsonObject{{"tournamentActorId", id}, {"type", type}, {"status", status}, {"failReason", failReason}});
    }

    /// The message of the one open alert, which is then dismissed.
    QString takeAlert() {
        const QString message = dialogs().join(" & ");
        tap("Alert/okButton");
        return message;
    }

    static bool popupIsOpen() { return isShown("TournamentLobby"); }
};

} // namespace vx

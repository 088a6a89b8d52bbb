#pragma once

#include "screens/table/TableSeats.h"
#include "support/Scenario.h"
#include "support/scenario/PracticeBridge.h"

namespace vx {

/// The player at a cash table of the practice server, making the plainest moves that it offers.
class PracticeTable : public Scenario {
protected:
    explicit PracticeTable(const QString& gameCode) : practice(*this, gameCode, 11) {}

    void SetUp() override {
        start();
        practice.logIn();
        tableId = practice.sitDown();
        practice.deliver = [this](const QJsonObject& envelope) {
            server.post(envelope);
            if (envelope["actorId"] == tableId)
                tableMessages << envelope["messageCode"].toString();
        };
    }

    /// Makes the player's moves until the table has sent that message.
    void playUntil(const QString& code) {
        tableMessages.clear();
        const auto deadline = clock.elapsed() + 3min;
        while (!tableMessages.contains(code)) {
            ASSERT_LT(clock.elapsed(), deadline) << "The table never sent " << code.toStdString();
            practice.makeMove();
            advance(500ms);
        }
    }

    /// Breaks the connection while no time passes at the server, so that the table comes back as it was left.
    void cutAndComeBack() {
        practice.isHeld = true;
        tableMessages.clear();
        server.breakConnection();
        advance(1s);
        ASSERT_TRUE(tableMessages.contains("tableReconnectMessage"));
    }

    /// One line a place, of what these parts show there: a text, "+" for a shown part without one, "-" for a hidden
    /// one.
    static QStringList places(const QStringList& parts) {
        QStringList lines;
        for (const int place : LOCAL_SEATS) {
            QStringList shown;
            for (QString part : parts) {
                part.replace("#", QString::number(place));
                shown << (!isShown(part) ? "-" : textOf(part).isEmpty() ? "+" : textOf(part));
            }
            lines << shown.join(" | ");
        }
        return lines;
    }

    PracticeBridge practice;
    QString tableId;
    QStringList tableMessages;
};

} // namespace vx

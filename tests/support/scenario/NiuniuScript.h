#pragma once

#include "support/scenario/TableScript.h"

namespace vx {

class NNGameScreen;

/// The server's side of one Niuniu table, step by step, for a client that is logged in.
class NiuniuScript : public TableScript {
public:
    struct Result {
        int userId;
        Hand hand;
        double amount;
    };

    /// Its best split is king, seven and three, which leaves niu 8.
    static inline const Hand DEALT{{413, 307, 203, 312, 108}};
    static inline const Hand NIU_8{{413, 307, 203}, {312, 108}};
    static inline const Hand NIU_3{{105, 202, 303}, {411, 403}};
    static inline const Hand NO_NIU{{101, 102, 104, 206, 409}};
    static inline const Hand NIUNIU{{113, 212, 110}, {301, 209}};

    /// Six seats, a stake of 10 and a least buy-in of 150.
    explicit NiuniuScript(ScriptedClient& client, QString tableId = "NIUNIU_normalTable_160_1");

    /// The table's screen, shown or not. Throws when it is not open.
    NNGameScreen& screen() const;

    /// Each step is the messages of one phase, for everybody in `seating`.
    void startHand(int handId = 20481957) const;
    void nameDealer(int dealerId, const QJsonArray& bidders, double seconds = 2);
    void askForBets(const QJsonArray& multipliers = {1, 2, 3, 4, 5}) const;
    void deal(const Hand& ownCards = DEALT) const;
    void finish(const std::vector<Result>& results) const;
    /// From the start of a hand to the choice of cards.
    void playUntilChoosing(int dealerId);

private:
    int dealer = 0;
};

} // namespace vx

#pragma once

#include "client/config/Language.h"
#include "screens/niuniu/NNGameScreen.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {

/// A member in the lobby, and a table with Chai (1) at seat 0 and Dewi (2) at seat 3. Once the player sits at seat 2,
/// Dewi shows at place 1 and Chai at place 4.
class NiuniuTable : public Scenario {
protected:
    static constexpr int PLAYER = samples::PLAYER_ID, CHAI = 1, DEWI = 2;

    explicit NiuniuTable(const QString& language = "en") {
        options.language = language;
        logIn();
    }

    static QString upper(const QString& key) { return text(key).toUpper(); }

    std::vector<int> ownCards() const {
        return table.screen().seats->controls.playerTileHolder->getCurrentHandTileValues().at(0);
    }

    /// Counted from the left, from 0.
    void tapCard(int place) {
        const DisplayObject& bar = find("playerTileHolder");
        const QRectF cards = bar.boundsIn(stage());
        tapAt({cards.left() + cards.width() * (place + 0.5) / 5, cards.center().y()});
    }

    void flipOption(const char* button) {
        tap("optionButton");
        tap(button);
        tap("closeButton");
    }

    NiuniuScript table{*this};
};

} // namespace vx

#pragma once

#include "screens/solvarra/BetOffer.h"
#include "screens/solvarra/SVBetSlider.h"

namespace vx {

class GameScreenData;

/// The player's choices in his betting turn. It sends what he taps and then waits to be hidden; the notices of the turn
/// are the screen's. Its layout is `TActionPanel`, and its parent is the screen.
class SVActionPanel : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// Raised by every `setEnabled`.
    Signal<bool> enabledSet;

    /// Hides the panel and offers what a player without chips could do.
    void Initialise(GameScreenData& tableData);

    /// Works out the choices from the table's lowest bet and raise, and notes their amounts in the table's data.
    void SetGameInfo(double chips, double potTotal);
    /// "Call / Fold / Raise"
    QString actionText() const;

    /// The panel shows exactly while it is enabled. Either value withdraws an unanswered question about folding.
    bool enabled() const { return visible(); }
    void setEnabled(bool enabled);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void RefreshBetValue(double value);
    void bet(VxButton& button, Cents amount);
    void askToFold();
    void fold();
    void awaitAnswer(VxButton& pressed);
    /// Null unlocks everything.
    void lockAllBut(const VxButton* pressed);

    Part<VxButton> checkButton;
    Part<VxButton> foldButton;
    Part<VxButton> callButton;
    Part<VxButton> betButton;
    Part<SVBetSlider> betSlider;

    GameScreenData* gameData = nullptr;
    BetOffer offer;
    Cents raise;
    double pot = 0;
    Lifetime foldQuestion;
    Lifetime spinner;
};

} // namespace vx

#pragma once

#include "client/model/Wallet.h"
#include "client/widgets/ModalForm.h"
#include "client/widgets/VxButton.h"
#include "engine/base/Numbers.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UITextInput.h"

namespace vx {

class GameScreenData;
struct BuyinRangeData;

/// Takes the amount that the player brings to a table, finds the wallet that pays it, and sends the join or the rebuy.
/// A game adds its own way of choosing the amount. Each opening has a form of its own.
class BuyInForm : public ModalForm {
public:
    using ModalForm::ModalForm;

    /// Raised when the join or the rebuy has been sent, just before the form closes itself.
    Signal<> OnJoined;

    /// Shows the form on the screen and asks the server for the range. In game means a rebuy.
    void initialise(DisplayObjectContainer& screen, GameScreenData& tableData, bool isInGame, double playerChips);
    void RefreshBuyinRange(const BuyinRangeData& range);
    bool rebuys() const { return isRebuy; }

    /// Enter joins with the amount shown, once there is one.
    bool answerKey(const KeyEvent& event) override;

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

    /// Shows what there is to choose from, and sets the first amount.
    virtual void offer(const BuyinRangeData& range) = 0;
    /// The amount within the offer that stands for the wanted one.
    virtual Cents allowed(double wanted) const = 0;
    /// Writes the amount into the input, and marks it among the choices.
    virtual void showAmount(Cents amount) = 0;

    void setAmount(double wanted);
    /// The middle of the room between the input and the buttons.
    QPointF chooserMiddle() const;

    Part<UIImage> bg;
    Part<UINumberInput> briAmt;
    GameScreenData* gameData = nullptr;
    bool isRebuy = false;
    double chipsOnTable = 0;

private:
    /// Where the spinner turns while the range is awaited: under the title, halfway down to the join buttons.
    QPointF waitingPlace() const;
    bool isPlayMoneyTable() const;
    void labelCurrencyAndButtons();
    /// Fits what was typed last to the range and the wallets. False when that changed the amount.
    bool takeTypedAmount();
    /// None when no balance covers the amount.
    Wallet walletFor(Cents price) const;
    void join(const VxButton& tapped);

    Part<UILabel> bringMoneyLabel;
    Part<UILabel> briGameCurrency;
    Part<UILabel> briAmtExchange;
    Part<VxButton> joinInCashButton;
    Part<VxButton> joinInBonusChipButton;
    /// None until the server has told the range.
    std::optional<Cents> chosen;
    /// The touch during which a typed amount was last fitted to the range, if any.
    int correctedInTouch = -1;
    Lifetime awaitingRange;
};

} // namespace vx

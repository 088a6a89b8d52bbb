#pragma once

#include "client/model/Wallet.h"
#include "client/widgets/RadioButton.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UITextInput.h"
#include "screens/niuniu/BuyInOptions.h"
#include "screens/table/BuyInForm.h"

namespace vx {

/// Asks how much the player brings to a Niuniu table, and sends the join or the rebuy. Whether it may open at all is
/// the table's decision.
class NNBuyInForm : public BuyInForm {
public:
    NNBuyInForm();

    void initialise(DisplayObjectContainer& screen, GameScreenData& gameData, bool isInGame,
                    double playerChips) override;
    void RefreshBuyinRange(const BuyinRangeData& range) override;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    bool isPlayMoneyTable() const;
    void labelCurrencyAndButtons();
    void showOptions();
    double optionRowMiddle() const;
    void setAmount(double wanted);
    void takeTypedAmount();
    /// None when no balance covers the amount.
    Wallet walletFor(Cents price) const;
    void join(const VxButton& tapped);

    Part<UIImage> bg;
    Part<UILabel> bringMoneyLabel;
    Part<UINumberInput> briAmt;
    Part<UILabel> briGameCurrency;
    Part<UILabel> briAmtExchange;
    Part<VxButton> joinInCashButton;
    Part<VxButton> joinInBonusChipButton;
    Part<VxButton> closeButton;
    std::shared_ptr<Sprite> optionRow;
    RadioGroup optionButtons;

    GameScreenData* gameData = nullptr;
    bool isRebuy = false;
    double chipsOnTable = 0;
    /// None until the server has told the range.
    std::optional<BuyInOptions> options;
    Cents amount;
    Lifetime awaitingRange;
};

} // namespace vx

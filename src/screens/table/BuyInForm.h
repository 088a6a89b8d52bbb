#pragma once

#include "client/widgets/ModalForm.h"

namespace vx {

class GameScreenData;
struct BuyinRangeData;

/// What a table asks of its game's buy-in form. Each opening has a form of its own.
class BuyInForm : public ModalForm {
public:
    using ModalForm::ModalForm;

    /// Raised when the join or the rebuy has been sent, just before the form closes itself.
    Signal<> OnJoined;

    /// Shows the form on the screen and asks the server for the range. In game means a rebuy.
    virtual void initialise(DisplayObjectContainer& screen, GameScreenData& gameData, bool isInGame,
                            double playerChips) = 0;
    virtual void RefreshBuyinRange(const BuyinRangeData& range) = 0;
};

} // namespace vx

#pragma once

#include "client/protocol/HttpReplies.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ModalForm.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// All about one item of the points store, and the button that buys it.
class UIFPPStoreItemDetailForm : public ModalForm, public LobbySingleton<UIFPPStoreItemDetailForm> {
public:
    UIFPPStoreItemDetailForm();

    void Show(const FPPItemStoreData& chosen);
    /// Reads the player's record again. The item stays the one that the player chose.
    void refresh();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void buy() const;

    Part<UILabel> description;
    Part<UILabel> itemNameTxt;
    Part<UILabel> fppRequireTxt;
    Part<UILabel> restrictLevelTxt;
    Part<UILabel> valueAmoutTxt;
    Part<UILabel> expireDateTxt;
    Part<UILabel> itemExpiredDateTxt;
    Part<UILabel> fppPointText;
    Part<UILabel> limitationLabel;
    Part<UILabel> limitationText;
    Part<VxButton> okButton;
    Part<VxButton> cancelButton;

    FPPItemStoreData item;
};

} // namespace vx

#pragma once

#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ModalForm.h"
#include "client/widgets/UIPointDisplay.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// Tells the player of a rise to a higher VIP level, and goes by itself after a few seconds.
class LevelChangeForm : public ModalForm, public LobbySingleton<LevelChangeForm> {
public:
    LevelChangeForm();

    /// Does nothing while the notice is open.
    void show(const UserData& player);
    /// Takes away the notice that is open, if any.
    static void CloseAll();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<UILabel> titleLabel;
    Part<UIPointDisplay> dragon;
    Part<UILabel> dragonName;
    Part<UILabel> totalFppEarnedLabel;
    Part<VxButton> okButton;
    Part<VxButton> closeButton;
};

} // namespace vx

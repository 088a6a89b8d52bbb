#pragma once

#include "client/session/FullScreenForm.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ScrollWindow.h"
#include "screens/account/store/ChipPackage.h"

namespace vx {

/// Lists the chip packages on sale beneath the player's cash. It starts no purchase: it only tells which was chosen.
class UIBuyChipPackageForm : public FullScreenForm, public LobbySingleton<UIBuyChipPackageForm> {
public:
    UIBuyChipPackageForm() : FullScreenForm("lobby_common/TMobileBuyChipPackageForm", "selectchippackage") {}

    Signal<ChipPackage> packageChosen;

    void Show();
    void RefreshChipLabel();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void closed() override { request.end(); }

    void loadPackages();
    void showPackages(const std::vector<ChipPackage>& packages);

    Part<UILabel> chipLabel;
    Part<UIHolder> holder;
    Part<UIImage> sliderTrack;
    Part<UIImage> sliderThumb;

    std::shared_ptr<ScrollWindow> window;
    Lifetime request;
};

} // namespace vx

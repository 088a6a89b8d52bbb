#pragma once

#include "client/widgets/VxButton.h"
#include "screens/account/store/ChipPackage.h"

namespace vx {

/// The row of one chip package.
class UIChipPackageButton : public UIHolder {
public:
    explicit UIChipPackageButton(ChipPackage package);

    Part<VxButton> buyChipButton;

private:
    void declareParts(PartBinder& parts) override;

    ChipPackage package;
};

} // namespace vx

#pragma once

#include "client/protocol/HttpReplies.h"
#include "client/widgets/VxButton.h"
#include "screens/account/CachedPicture.h"

namespace vx {

/// The card of one item in the points store. A tap anywhere on it opens the item's details.
class UIFPPItemStore : public UIHolder {
public:
    using UIHolder::UIHolder;

    void loadData(const FPPItemStoreData& offered);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<CachedPicture> picHolder;
    Part<UILabel> nameTxt;
    Part<UILabel> boughtIcon;
    Part<VxButton> btnBuy;

    UIInteractiveObjectSignalSet touches{*this};
    FPPItemStoreData item;
};

} // namespace vx

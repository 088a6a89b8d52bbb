/*
 * Shows one store item as a card and passes it to the detail form on a tap. The tap is connected
 * once, and loadData only swaps the item beneath it.
 */
#include "screens/account/store/UIFPPItemStore.h"

#include "client/config/Language.h"
#include "engine/layout/UIImage.h"
#include "screens/account/store/FPPStoreData.h"
#include "screens/account/store/UIFPPStoreItemDetailForm.h"

namespace vx {

void UIFPPItemStore::declareParts(PartBinder& parts) {
    for (const char* decoration : {"bg", "avatarFrame", "star"})
        parts.show<UIImage>(decoration);
    parts.bind("picHolder", picHolder);
    parts.bind("nameTxt", nameTxt);
    parts.bind("boughtIcon", boughtIcon);
    parts.bind("btnBuy", btnBuy);
}

void UIFPPItemStore::built() {
    boughtIcon->setText(Language::Obj().text("bought"));
    touches.clickTap.connect(lifetime(), [this] { UIFPPStoreItemDetailForm::Obj().Show(item); });
}

void UIFPPItemStore::loadData(const FPPItemStoreData& offered) {
    item = offered;
    nameTxt->setText(item.itemName);
    btnBuy->setText(item.requiredFppStr);
    // This is set for each item, both ways, because a card is used again when the page turns.
    boughtIcon->setVisible(ownsAvatar(UserData::player(), item));
    picHolder->load(item.urlIcon);
}

} // namespace vx

#pragma once

#include "client/session/FullScreenForm.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/WheelSteps.h"
#include "screens/account/FormTab.h"
#include "screens/account/store/UIFPPItemStore.h"

namespace vx {

/// The store in which a player spends frequent-player points: a tab for each kind of item, and three cards a page.
class UIFPPStoreForm : public FullScreenForm, public LobbySingleton<UIFPPStoreForm>, public WheelTarget {
public:
    static constexpr int PAGE_SIZE = 3;

    UIFPPStoreForm() : FullScreenForm("lobby_common/TMobileFPPStore", "fppstore") {}

    void Show();
    /// Fetches the items of the open tab again.
    void refresh();
    /// Shows the items at hand again, for a player whose record has changed.
    void refreshCurrentPage();
    /// Turns the pages as the arrows do.
    bool scroll(const Wheel& wheel) override;

private:
    static constexpr int KIND_COUNT = 4;

    void declareParts(PartBinder& parts) override;
    void built() override;
    void closed() override;

    void openTab(int kind);
    void takeItems(const Json& content);
    void showPage(int newPage);

    Part<UIImage> popupBg;
    std::array<Part<FormTab>, KIND_COUNT> tabs;
    std::array<Part<UIFPPItemStore>, PAGE_SIZE> cards;
    Part<VxButton> LeftArrow;
    Part<VxButton> RightArrow;

    int openKind = 0;
    std::vector<FPPItemStoreData> items;
    int page = 0;
    WheelSteps wheelSteps;
    Lifetime request;
};

} // namespace vx

/*
 * Declares a table screen that keeps its parts and the flow of the hand together for as long as it
 * lives, whichever table it is bound to. The hooks called by the base class either arrange the
 * parts or hand the event to the flow.
 */
#pragma once

#include "screens/solvarra/SVHandFlow.h"

namespace vx {

/// The screen of one open Solvarra table. It joins the shared furniture, the table's view and the course of the hand.
class SVGameScreen : public TableScreen {
public:
    static std::shared_ptr<SVGameScreen> Get();
    static void DestroyPool();

    SVGameScreen();

    Part<SVSeatManager> seats;
    Part<SVActionPanel> actionsPane;

    void onReconnect(const TableReconnectMessageData& message) override;
    void DisplayNextBlindUpdate(bool show, const BlindInfoData& next) override;
    std::shared_ptr<DisplayObject> copyOwnHand() const override { return seats->playerTileHolder->copyHand(); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void alignToStage();

    void tableBound() override;
    std::vector<const DisplayObject*> uncoveredParts() const override;
    void tableClosing() override;
    void returnToPool() override;
    // The flow must exist by now: value() throws on an empty optional.
    void applySnapshot(const RealTableData& snapshot, SnapshotSource source) override {
        hand.value().resume(snapshot, source);
    }
    void gameModeSet() override;

    Part<UILabel> tableLabel;
    Part<UIActionNotice> actionNotice;
    Part<VxButton> chatButton;
    Part<VxButton> optionButton;
    Part<VxButton> summaryButton;
    Part<VxButton> imBackButton;
    Part<VxButton> lastHandLabel;
    // Empty until built, because it needs the bound parts. Being declared after them, it is
    // destroyed before them, so its references do not outlive what they point to.
    std::optional<SVHandFlow> hand;
};

} // namespace vx

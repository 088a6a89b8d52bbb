/*
 * Declares the table screen as a thin layer over the hand flow: binding the table clears the flow,
 * closing it resets the flow, and a snapshot is passed on to be resumed. These overrides use
 * hand.value(), which throws while the flow is empty, so built() has to run before them.
 */
#pragma once

#include "screens/niuniu/NNHandFlow.h"

namespace vx {

/// The screen of one open Niuniu table. It joins the shared furniture, the table's view and the course of the hand.
class NNGameScreen : public TableScreen {
public:
    static std::shared_ptr<NNGameScreen> Get();
    static void DestroyPool();

    NNGameScreen();

    Part<NNSeatManager> seats;

    void onReconnect(const TableReconnectMessageData& message) override;
    void DisplayNextBlindUpdate(bool show, const BlindInfoData& next) override;
    std::shared_ptr<DisplayObject> copyOwnHand() const override;

private:
    void declareParts(PartBinder& parts) override { parts.bind("seats", seats); }
    void built() override;

    void tableBound() override { hand.value().clear(); }
    void tableClosing() override { hand.value().reset(); }
    void returnToPool() override;
    // The source of the snapshot makes no difference here.
    void applySnapshot(const RealTableData& snapshot, SnapshotSource) override { hand.value().resume(snapshot); }
    void gameModeSet() override;
    std::vector<const DisplayObject*> uncoveredParts() const override { return seats->uncoveredParts(); }
    std::vector<std::pair<const DisplayObject*, QRectF>> reservedPlaces() const override {
        const NNControls& controls = seats->controls;
        return {{controls.panelDealOrReject.get(), controls.panelDealOrReject->widestIn(*this)},
                {controls.panelSelectMultiplier.get(), controls.panelSelectMultiplier->widestIn(*this)}};
    }
    void confirmLeaving() override;
    void leaveNow();

    // Empty until built() fills it. It stands after seats so that it is destroyed first, as it
    // holds a reference to them.
    std::optional<NNHandFlow> hand;
};

} // namespace vx

/*
 * Declares a row that keeps its tournament's id for whoever handles the tap, and passes taps to a
 * signal it does not own.
 */
#pragma once

#include "client/widgets/UITableRow.h"
#include "engine/display/UIInteractiveObjectSignalSet.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

struct TournamentInfoForTicketRecord;

/// One tournament that a ticket can enter. It takes its neighbours' shade while it is pressed.
class UITournamentForTicketRecordRow : public UITableRow {
public:
    UITournamentForTicketRecordRow();

    bool loadFrom(const TournamentInfoForTicketRecord& record);
    const QString& actorId() const { return actorId_; }

    void registerRowClickTap(Signal<UITableRow&>& rowClickTap) override { tapped = &rowClickTap; }
    void setBackgroundVisible(bool visible) override;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void shade(bool odd);

    Part<UILabel> displayName;
    Part<UILabel> gameType;
    Part<UILabel> startTime;
    Part<UILabel> enrolled;
    Part<UILabel> status;
    Part<UIImage> rowBackgroundOdd;
    Part<UIImage> rowBackgroundEven;
    Part<UISprite> touchArea;

    // Empty until `built`, because it needs the bound `touchArea`.
    std::optional<UIInteractiveObjectSignalSet> touches;
    // Points at the signal passed to `registerRowClickTap`, which must live as long as taps can
    // arrive.
    Signal<UITableRow&>* tapped = nullptr;
    QString actorId_;
    // The shade at rest. Pressing does not change it.
    bool isOdd = true;
};

} // namespace vx

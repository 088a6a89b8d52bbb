#pragma once

#include "client/widgets/Flags.h"
#include "client/widgets/UIAvatar.h"
#include "client/widgets/UIPointDisplay.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"
#include "screens/table/TableSeat.h"

namespace vx {

/// What the seats of both games show alike: the occupant's picture, badge, flag and chips, and how he stands in the
/// hand. An empty seat is invisible. What the name line says is the game's.
class SeatView : public VxButton, public TableSeat {
public:
    using VxButton::VxButton;

    void Initialise(int localSeat, GameScreenData& gameData);

    void SetUser(UserData* user) final;
    void refreshData() final;
    void refreshVipBadge() final;
    void setChips(double chips) override;
    void setDisconnectExtraTimeCountDown(double seconds) final;

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

    /// The seat holds another user now, or none.
    virtual void occupantChanged() = 0;
    /// Draws what the game adds to an occupied seat, and the standing.
    virtual void refreshOccupant() = 0;

    /// Where the middle of the country's flag goes, in the seat's space.
    virtual QPointF flagMiddle(const DisplayObject& flag) const;

    bool holdsPlayer() const { return seatData.user == &UserData::player(); }
    /// Only "win", "lose" and "fold" leave a mark.
    void markOccupant(const QString& word);
    /// The key of the standing's text; empty while there is none.
    QString finalStateKey() const;
    void refreshFinalStateDisplay();

    Part<UIImage> insideFrame;
    Part<UILabel> balanceLabel;
    Part<UILabel> nameOrActionLabel;
    Part<UILabel> finalStateDisplay;

private:
    void refreshBalance();
    void showDisconnectExtraTime();

    Part<UIAvatar> profilePic;
    Part<UIPointDisplay> vipButton;
    std::shared_ptr<UICountryButton> flag;
};

} // namespace vx

#pragma once

#include "client/protocol/TournamentMessages.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

namespace vx {

/// The banner that tells of tournaments about to start, the soonest first. It counts the last minute down, and lies
/// above every screen.
class UIAnnouncementNotice : public UILabel {
public:
    explicit UIAnnouncementNotice(const UISettings& settings);

    /// The banner has come or gone.
    Signal<> shownOrHidden;

    /// Adds or updates the tournament's notice, and starts again from the soonest.
    void Refresh(const TournamentNoticeData& data);
    /// Moves on to the next notice, or hides the banner after the last.
    void Close();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void LoadContentNotice();
    void countDown();

    Part<UIImage> noticeBg;
    Part<VxButton> closeButton;
    std::vector<TournamentNoticeData> notices;
    std::size_t shownIndex = 0;
    Lifetime nextSecond;
};

} // namespace vx

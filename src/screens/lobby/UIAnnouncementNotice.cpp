/*
 * Steps a banner through tournament notices sorted by the time left. Refresh, Close and countDown
 * change the list, the position or the seconds, then call LoadContentNotice, which redraws the
 * banner and is the only place that starts the one-second timer.
 */
#include "screens/lobby/UIAnnouncementNotice.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Text.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr int MINUTE = 60;

// 60 seconds are still told in seconds, while 61 give 1 minute and 150 give 2, as the division
// drops the rest. Negative values count as 0.
QString timeText(int seconds) {
    const Language& language = Language::Obj();
    if (seconds <= MINUTE)
        return language.counted("secondcount", std::max(seconds, 0));
    const int wholeMinutes = seconds / MINUTE;
    return language.counted("minutecount", wholeMinutes);
}

} // namespace

UIAnnouncementNotice::UIAnnouncementNotice(const UISettings& settings) : UILabel(withAtlas(settings, "notify")) {}

void UIAnnouncementNotice::declareParts(PartBinder& parts) {
    parts.bind("noticeBg", noticeBg);
    parts.bind("closeButton", closeButton);
}

void UIAnnouncementNotice::built() {
    // The banner stays centred by keeping its left margin on the right too.
    const double growth = DeviceInfo::StageWidth() - 2 * x() - noticeBg->width();
    // With a stage of 1000, a left margin of 20 and a background of 900, growth is 60: the
    // background becomes 960 and leaves 20 on the right.
    noticeBg->setWidth(noticeBg->width() + growth);
    setTextWidth(textField()->width() + growth);
    closeButton->setX(closeButton->x() + growth);

    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    LoadContentNotice();
}

void UIAnnouncementNotice::Refresh(const TournamentNoticeData& data) {
    // Removing the tournament's old notice first keeps it from appearing twice.
    std::erase_if(notices, [&](const TournamentNoticeData& each) { return each.tourId == data.tourId; });
    notices.push_back(data);
    std::ranges::sort(notices, {}, &TournamentNoticeData::tourNoticeCountDownSec);
    shownIndex = 0;
    LoadContentNotice();
}

void UIAnnouncementNotice::Close() {
    ++shownIndex;
    LoadContentNotice();
}

void UIAnnouncementNotice::LoadContentNotice() {
    // A pending tick must not count down whichever notice is shown next.
    nextSecond.end();
    const bool wasShown = visible();
    setVisible(shownIndex < notices.size());
    // Signals only a change, so the redraw at each second stays silent.
    if (wasShown != visible())
        shownOrHidden();
    if (!visible())
        return;

    const TournamentNoticeData& notice = notices[shownIndex];
    setText(fillPlaceholders(Language::Obj().text("tourstartcountdown"),
                             {{"name", notice.tourName}, {"time", timeText(notice.tourNoticeCountDownSec)}}));
    // Above a minute no timer runs, and the text stays until the next Refresh or Close.
    if (notice.tourNoticeCountDownSec <= MINUTE)
        Clock::Obj().after(nextSecond, 1s, [this] { countDown(); });
}

void UIAnnouncementNotice::countDown() {
    int& secondsLeft = notices[shownIndex].tourNoticeCountDownSec;
    // Zero is shown for a second as well: 1 becomes 0, and the tick after that moves on.
    if (secondsLeft <= 0) {
        Close();
        return;
    }
    --secondsLeft;
    LoadContentNotice();
}

} // namespace vx

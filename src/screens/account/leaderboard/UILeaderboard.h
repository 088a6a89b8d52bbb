#pragma once

#include "client/session/FullScreenForm.h"
#include "client/widgets/LobbySingleton.h"
#include "screens/account/FormTab.h"
#include "screens/account/leaderboard/UILeaderboardRecordHolder.h"

namespace vx {

/// The winners of the day and of all time. The lobby fetches the lists, and its poll rests while the form is open.
class UILeaderboard : public FullScreenForm, public LobbySingleton<UILeaderboard> {
public:
    static constexpr QLatin1String ALL = LeaderBoardData::ALL;
    static constexpr QLatin1String DAILY = LeaderBoardData::DAILY;

    UILeaderboard() : FullScreenForm("lobby_common/TMobileLeaderboard", "winnerleaderboard") {}

    void Show();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void closed() override;

    void openTab(const QString& type);
    /// Null stands for a failure, which leaves the rows as they are.
    void onReceivedLeaderBoardData(const LeaderBoardData* board);

    Part<FormTab> dailyButton;
    Part<FormTab> allButton;
    Part<UIImage> reportBackground_body;
    Part<UILeaderboardRecordHolder> recordHolder;

    QString openType = DAILY;
    Lifetime request;
};

} // namespace vx

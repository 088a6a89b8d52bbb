#pragma once

#include "screens/tournament/ListTab.h"

namespace vx {

struct BettingConfigsData;
struct CurrentAwardInfoData;
struct TournamentRegisterListData;

/// A list that also says how many players have registered.
class CountedListTab : public ListTab {
public:
    void showRegisteredCount(int count);
    void cleanAll() override;

protected:
    using ListTab::ListTab;

    void declareParts(PartBinder& parts) override;

private:
    Part<UILabel> registeredPlayersCount;
};

/// What each place wins, and the prize pool.
class UIPrizeHolder : public CountedListTab {
public:
    UIPrizeHolder(UISettings settings, const QString& gameCode);

    void refreshData(const CurrentAwardInfoData& prizes);
    void cleanAll() override;

private:
    void declareParts(PartBinder& parts) override;

    Part<UILabel> prizeInfo;
};

/// The stakes of each level, and how long it lasts.
class UIBetStructHolder : public ListTab {
public:
    UIBetStructHolder(UISettings settings, const QString& gameCode);

    void refreshData(const BettingConfigsData& structure);

private:
    static std::vector<Column> columnsOf(const QString& gameCode);
};

/// Those who still play, by their chips, and then the others by their places.
class UIRankingHolder : public CountedListTab {
public:
    UIRankingHolder(UISettings settings, const QString& gameCode);

    void refreshData(const TournamentRegisterListData& field);
};

} // namespace vx

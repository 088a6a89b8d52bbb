#pragma once

#include "client/model/Registration.h"
#include "client/model/TableData.h"

namespace vx {

/// A tournament: its schedule, state, fees, prizes and betting structure.
class TournamentData : public TableCreatorData {
public:
    static constexpr QLatin1String LS_STATE_ANNOUNCE{"announce"};
    static constexpr QLatin1String LS_STATE_REGISTERING{"registering"};
    static constexpr QLatin1String LS_STATE_REGISTERED{"registered"};
    static constexpr QLatin1String LS_STATE_RUNNING{"running"};
    static constexpr QLatin1String LS_STATE_FINISHED{"finished"};
    static constexpr QLatin1String LS_STATE_SUSPENDING{"suspending"};
    static constexpr QLatin1String LS_STATE_SUSPENDED{"suspended"};
    static constexpr QLatin1String LS_STATE_STARTING{"starting"};
    static constexpr QLatin1String LS_STATE_CANCELLED{"cancelled"};

    /// The state's place in the lobby's list; -1 for a state that has none.
    static int getStateOrder(const QString& state);
    /// -1 for an id without a number.
    static int getTourId(const QString& actorId);

    explicit TournamentData(const QString& actorId);

    QDateTime startTime;
    QDateTime registerTime;
    int maxPlayer = 0;
    int minPlayer = 0;
    /// In the server's own letter case: compare it with `isInState`.
    QString state;
    int totalRegisterCount = 0;
    /// Sorted by fee type.
    std::vector<RegisterOptionData> registerOptionsData;
    std::vector<TournamentRewardData> rewards;
    BettingConfigsData bettingConfigs;
    VipLevelData vipLevelUpbound;
    VipLevelData vipLevelDownbound;
    double totalPodAmount = 0;
    double minimumPod = 0;
    double startingChips = 0;
    std::optional<CurrentAwardInfoData> currentAwardInfo;

    bool loadFrom(const Json& data) override;
    bool loadFromMiniData(const MiniLobbyTableData& item) override;

    int tourId() const { return getTourId(actorId); }
    bool isInState(QLatin1String name) const { return state.compare(name, Qt::CaseInsensitive) == 0; }
    QString fullDisplayName() const override { return nameWithId("tournament"); }
    QString defaultJoininDisplayValue() const override { return TourRegisterOptionsDisplayStr(); }

    FeeSummary TourRegisterOptionsObject() const { return FeeSummary::of(registerOptionsData); }
    QString TourRegisterOptionsDisplayStr() const;
    QString TourRegisterOptionsDisplayWithoutUnit() const;
    /// -1, 0 or 1 by the cash fee; having none is the lowest.
    int compareTo(const TournamentData& other) const;
    bool allowRegister(const UserData* user, const QString& feeType) const;
    /// Good until the next load; null when there is no such option.
    const RegisterOptionData* getRegisterOptionById(int optionId) const;

    /// The prize tiers that apply to the present number of players.
    std::vector<TournamentRewardData> AwardListByPlayerCount() const;
    /// When it starts; `forWeb` gives markup.
    QString getStartMsg(bool forWeb) const;

private:
    void loadOptions(const Json& options);
    void loadPrizes(const Json& data);
};

} // namespace vx

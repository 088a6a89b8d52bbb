#pragma once

#include "client/model/Registration.h"
#include "client/model/SeatRecords.h"

#include <map>

namespace vx {

/// The state of one player at one table.
struct UserGameData {
    bool isWinnerByOthersFold = false;
    bool isWinner = false;
    bool isLoser = false;
    bool isFold = false;
    bool isAway = false;
    bool isMuck = false;
    bool isPlaying = false;
    double chips = 0;

    /// Forgets the outcome of the hand.
    void resetStates();
    /// Forgets the chips as well.
    void reset();
};

/// The logged-in player, or another player met at a table. Each record lasts for the whole run, so pointers to it stay
/// good.
class UserData : public IData {
public:
    struct BoughtItem {
        int itemId = 0;
        int buyTimes = 0;
    };

    static constexpr QLatin1String UNCHANGED{"UNCHANGED"};
    static constexpr QLatin1String UPGRADE{"UPGRADE"};
    static constexpr QLatin1String DOWNGRADE{"DOWNGRADE"};
    static constexpr QLatin1String VIP_MONTHLY{"MONTHLY"};
    static constexpr QLatin1String VIP_YEARLY{"YEARLY"};
    static constexpr int EARTH_DRAGON = 1001;
    static constexpr int LIGHT_DRAGON = 1005;
    static constexpr int GOLD_DRAGON = 1006;

    static UserData& player();
    /// The player's own record for the player's id; any other is made on first use.
    static UserData& GetUserById(int id);

    int id = -1;
    int avatarIndex = -1;
    int backgroundIndex = 0;
    int lang = 0;
    bool disconnect = false;
    QString membershipId;
    QString operatorCode;
    QString countryCode;
    QString currentObserveState;
    QString token;

    /// In the player's own currency, of which `currencyRate` units make one of the game's.
    double cash = 0;
    QString currency;
    double currencyRate = 1;
    double bonusWallet = NOT_A_NUMBER;
    double playMoney = 0;
    double totalFrequentPlayerPoint = 0;
    double totalFppEarned = 0;
    int rolloverClaimCount = 0;

    VipLevelData vipLevel;
    QString vipAlertStatus;
    double totalMonthlyVipPoint = 0;
    double totalYearlyVipPoint = 0;
    int remainEarnDaysForUpgrade = 0;
    int remainEarnDaysForDowngrade = 0;

    RegisteredTourInfosData registeredTourInfos;
    std::vector<TicketData> tickets;
    std::vector<BoughtItem> fppStoreItemInfos;
    std::vector<int> userAvatarInfos;

    /// Reads the content of `playerInfo`. A content that is no object or has no id changes nothing, and gives false.
    bool loadFrom(const Json& data) override;
    void loadFromPlayerJoinData(const PlayerJoinTableData& join);
    /// Empties the record for a logout.
    void cleanUp();

    /// In tester mode, a stand-in.
    QString nickName() const;
    void setNickName(const QString& name) { nickName_ = name; }

    /// Whether this is a guest.
    bool InTrialMode() const { return inTrialMode; }
    void setInTrialMode(bool trial) { inTrialMode = trial; }

    /// Anybody may sit at several tables, so the seats of other players are kept by table just as the player's are.
    void AddServerSeat(const QString& tableActorId, int seat) { serverSeats[tableActorId] = seat; }
    /// `NO_SEAT` when the user does not sit there.
    int GetMultiServerSeat(const QString& tableActorId) const { return serverSeats.value(tableActorId, NO_SEAT); }
    void RemoveServerSeat(const QString& tableActorId) { serverSeats.remove(tableActorId); }

    /// Made on first use; null only for an empty id.
    UserGameData* GetGameData(const QString& tableActorId);

    double getBalanceByFeeType(const QString& feeType, int ticketId = -1) const;
    QString getBalanceStringByFeeType(const QString& feeType, int ticketId = -1) const;
    bool hasEnoughBalanceForTournamentFee(const QString& feeType, double fee, int ticketId = -1) const;

    bool needExchangeCurrency() const;
    /// The cash counted in the game's currency. A rate of 0 or less is no rate, and counts as 1.
    double cashInGameCurrency() const;
    /// The markup "<b>1.00</b> RMB = <b>0.16</b> USD", or else the plain text "(  = 0.16 USD )".
    QString getExchangeRateText(double amount = 1, bool showGameCurrencyAmount = true) const;
    /// The plain text "0.16 USD".
    QString getExchangeRateTextOnly(double amount = 1) const;

private:
    void loadBalances(const Json& data);
    void loadVipStanding(const Json& data);
    void loadBelongings(const Json& data);
    QString unitOf(const QString& feeType, double balance) const;

    QString nickName_;
    bool inTrialMode = false;
    QHash<QString, int> serverSeats;
    std::map<QString, UserGameData> gameData;
};

} // namespace vx

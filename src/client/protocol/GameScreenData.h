#pragma once

#include "client/protocol/SolvarraMessages.h"

#include <span>

namespace vx {

/// Binds a table screen to its table, holds the client's side of the running hand and sends the table's requests.
/// It holds no view. Its timers are lifetimes, which the screen starts and ends. With no table bound it sends nothing.
class GameScreenData {
public:
    enum class Mode { Observe, Play };

    static constexpr Mode MODE_OBSERVE = Mode::Observe;
    static constexpr Mode MODE_PLAY = Mode::Play;
    static constexpr Wallet JOIN_IN_CASH = Wallet::Cash;
    static constexpr Wallet JOIN_IN_BONUS_CHIP = Wallet::Bonus;
    static constexpr Wallet JOIN_IN_PLAY_MONEY = Wallet::PlayMoney;
    static constexpr int TOTAL_SEAT_COUNT = SEATS_PER_TABLE;

    // What a Solvarra seat last did; also the keys of the texts that say so.
    static constexpr QLatin1String ALLIN{"allin"};
    static constexpr QLatin1String BET{"bet"};
    static constexpr QLatin1String CALL{"call"};
    static constexpr QLatin1String CHECK{"check"};
    static constexpr QLatin1String FOLD{"fold"};
    static constexpr QLatin1String IDLE{"idle"};
    static constexpr QLatin1String RAISE{"raise"};

    /// The registry's own object; null before the first `initialise`.
    RealTableData* table = nullptr;
    Mode gameMode = MODE_OBSERVE;
    bool gameStarted = false;
    Wallet joinInType = Wallet::None;
    double lastBuyInAmount = 0;
    int curHandId = 0;
    int lastHandId = 0;
    int dealerID = -1;
    bool sentQuitRequest = false;
    bool playerRequestSitOutNextGame = false;
    bool quiteGameAfterGameFinish = false;
    bool waitForReBuyInSuccessToSendBackMsg = false;
    bool standUpButtonVisibility = false;
    /// The name by which the log greets each player when he joins, by user id.
    QHash<int, QString> welcomeMessages;
    Lifetime waitForNewGameTimer;

    // Solvarra's betting
    double betAmount = 0;
    double callAmount = 0;
    double actualRaiseAmount = 0;
    double betMinimum = 0;
    double betMaximum = 0;
    double playerChips = 0;
    std::optional<PotInfoData> cachedPotInfo;
    int runningPot = 0;
    std::vector<int> muckCardUserIds;

    // Solvarra's discard
    /// The code of the chosen tile.
    std::optional<int> playerDiscardTile;
    double maxChooseTimeInSec = 0;
    Milliseconds startChooseTick{};
    Lifetime timerChooseDiscardTile;

    // Solvarra's dice
    int lastDealerUserId = -1;
    int curDiceAnimationFrame = 0;
    int curStopDiceId = 0;
    Milliseconds startDiceAnimationTick{};
    Seconds diceAnimationDelay{0.05};

    // Solvarra's count-downs between hands
    int newGameCountDownDuration = 0;
    Lifetime newGameCountDownTimer;
    int delayResultCountDownDuration = 0;
    Lifetime delayTableMergeCountDownTimer;
    Lifetime displayBlindUpdateTimer;

    void initialise(RealTableData& boundTable);
    /// Forgets the hand and keeps the binding. The mode, the timers and the wishes to quit or sit out are the screen's.
    void Cleanup();

    /// Empty while no table is bound.
    QString tableActorId() const { return table ? table->actorId : QString(); }
    bool IsThisTable(const QString& actorId) const { return table && table->actorId == actorId; }
    bool IsTourTable() const { return table && table->isTourTable(); }
    /// "**34567", or with the title the markup of the whole label.
    QString get5DigitLastHandIdText(bool needTitle = true) const;

    void SendRequestObserve() const;
    void SendQuitObserveTable() const;
    /// Sends the amount as it is; round a buy-in with `Cents` before showing it to the player.
    void SendRequestToJoin(bool isRebuy, double amount);
    void SendRequestBuyinRange() const;
    void SendQuitTableConfig();
    void SendRequestAway() const;
    void SendImBackRequest() const;

    void SendRequestSnatchDealer(SnatchChoice type) const;
    void SendRequestSelectMultiplier(int betTimes) const;
    void SendRequestChooseCardsIn(std::span<const int> leftHandCardIds, std::span<const int> rightHandCardIds) const;
    void SendRequestSuggestCardIn() const;

    /// 0 checks.
    void SendBetIn(double value = 0) const;
    void SendFoldIn() const;
    /// Sends nothing while no tile is chosen.
    void SendRequestDiscardIn() const;
    void SendRequestMuck(bool muck) const;
};

} // namespace vx

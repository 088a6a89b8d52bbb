#pragma once

#include "client/model/ReferenceData.h"
#include "client/model/Wallet.h"

namespace vx {

inline constexpr int SEATS_PER_TABLE = 6;
inline constexpr int NO_SEAT = -1;

/// The server's seat number from 0 to 5, or `NO_SEAT` for any other.
int seatOf(const Json& position);

/// A Niuniu player's answer to the question who wants to be the dealer.
enum class SnatchChoice { Dealer, Reject };

/// None unless the value is true or false, bare or as a text.
std::optional<SnatchChoice> snatchChoiceOf(const Json& value);

/// What the server tells of a player who sits at a table.
struct SeatedPlayer {
    int userId = 0;
    /// From 0 to 5, or `NO_SEAT`.
    int serverPos = 0;
    QString nickName;
    double chips = 0;
    QString state;
    bool away = false;
    bool disconnect = false;
    std::optional<SnatchChoice> snatchDealer;
    /// The multiplier chosen in this hand; 0 for none yet.
    int betTimes = 0;
    int avatarIndex = 0;
    int backgroundIndex = 0;
    QString membershipId;
    QString operatorCode;
    QString currency;
    QString countryCode;
    VipLevelData vipLevel;
    /// Only a table's snapshot carries these two.
    QString vipAlertStatus;
    Wallet buyInCashType = Wallet::None;

protected:
    void readPlayer(const Json& player);
};

/// One player of a table's snapshot.
struct SeatedPlayerData : IData, SeatedPlayer {
    double totalBetAmount = 0;

    bool loadFrom(const Json& data) override;
};

/// A player took a seat.
struct PlayerJoinTableData : TableMessageData, SeatedPlayer {
    static constexpr std::string_view code = "playerJoinTable";

    /// Lets a player of a snapshot be seated the same way.
    void loadFromData(const SeatedPlayerData& player, int position, const QString& actorId);
    void loadFromData(const Json& player, int position, const QString& actorId);

private:
    void read(const Json& body) override;
};

/// A winner of a hand, from a message of its own or from a table's snapshot.
struct TableWinnerData : TableMessageData {
    static constexpr std::string_view code = "tableWinner";

    int userId = 0;
    bool playerMuckCard = false;
    Hand handTileValues;

    void loadFromObject(const Json& winner);

private:
    void read(const Json& body) override { loadFromObject(asObject(body)); }
};

/// One player's result of a hand.
struct PlayerGameFinishData : IData {
    int userId = 0;
    bool muckCard = false;
    double winFromPot = 0;
    /// "win" or "lose"
    QString winLoseState;
    double winLoseAmount = 0;
    double noRakeWinLose = 0;
    double endChips = 0;
    Hand handTileValues;
    Hand handCardValues;

    /// Also writes the nickname into the user's record.
    bool loadFrom(const Json& data) override;

    QString nickName() const;
};

/// A blind or ante posted in a Solvarra hand.
struct UserBlindData {
    int userId = 0;
    /// "smallblind", "bigblind" or "ante"
    QString currState;
    double amount = 0;

    /// False, with the record unchanged, for an entry without a type or an amount.
    bool loadFrom(const Json& data, int inUserId);
};

/// A Solvarra tile with the place that it flies from and the player who discarded it.
struct TileData : IData {
    int value = 0;
    double x = 0;
    double y = 0;
    int userId = -1;

    bool loadFrom(const Json& data) override;
};

} // namespace vx

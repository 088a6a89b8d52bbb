#pragma once

#include "client/model/Awards.h"

#include <optional>

namespace vx {

class UserData;

/// One way to pay a tournament's entry.
struct RegisterOptionData : IData {
    static constexpr QLatin1String TYPE_TICKET{"TICKET"};
    static constexpr QLatin1String TYPE_CASH{"CASH"};
    static constexpr QLatin1String TYPE_BONUS_WALLET{"BONUS_WALLET"};
    static constexpr QLatin1String TYPE_PLAY_MONEY{"PLAY_MONEY"};
    static constexpr QLatin1String TYPE_FPP{"FPP"};
    static constexpr QLatin1String TYPE_TOURNAMENT{"TOURNAMENT"};

    int optionId = 0;
    /// For a ticket option, the number of tickets.
    double registerFee = 0;
    double adminFee = 0;
    double totalFee = 0;
    QString totalFeeStr;
    QString feeType;
    int ticketId = 0;

    bool loadFrom(const Json& data) override;

    bool needTicket() const { return feeType == TYPE_TICKET; }
    bool allowRegister(const UserData* user) const;
};

/// A tournament's entry fees by kind.
struct FeeSummary {
    enum class Symbol { Shown, Hidden };
    struct OtherFee {
        double totalFee = 0;
        QString feeType;
    };

    std::optional<double> cash;
    std::optional<double> playMoney;
    std::optional<double> fpp;
    /// The ticket's id, not a count.
    std::optional<int> tickets;
    std::vector<OtherFee> otherFees;

    static FeeSummary of(const std::vector<RegisterOptionData>& options);

    /// "¥ 11.00 / ticket id 6", or the text for a free entry.
    QString text(Symbol symbol) const;
};

/// One player of a tournament's list.
struct RegisteredPlayerData : IData {
    int userId = -1;
    QString nickName;
    /// -1 while still playing.
    int finalStanding = -1;
    double chips = 0;
    std::optional<PlayerAwardData> award;

    /// False for an entry that names no user.
    bool loadFrom(const Json& data) override;
};

/// One registration of the player.
struct RegisteredTourOption : IData {
    int tourId = 0;
    /// 0 when the client noted the registration itself.
    int optionId = 0;

    bool loadFrom(const Json& data) override;
};

/// The tournaments for which the player is registered.
struct RegisteredTourInfosData : IData {
    std::vector<RegisteredTourOption> items;

    /// Reads the whole content of `playerInfo`.
    bool loadFrom(const Json& data) override;

    /// The index in `items`, or -1.
    int SearchTourActorId(const QString& tourActorId) const;
    bool contains(const QString& tourActorId) const { return SearchTourActorId(tourActorId) >= 0; }
    void AddTourActorId(const QString& tourActorId);
    void RemoveTourActorId(const QString& tourActorId);
    /// -1 when the player is not registered.
    int getRegisterOptionId(const QString& tourActorId) const;
};

} // namespace vx

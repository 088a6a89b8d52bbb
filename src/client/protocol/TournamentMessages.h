#pragma once

#include "client/model/TournamentData.h"

namespace vx {

// The messages about tournaments. `CurrentAwardInfoData` is in the model, where each tournament keeps its last one.

/// A tournament is about to start.
struct TournamentNoticeData : IData {
    static constexpr std::string_view code = "tournamentNotice";

    int tourNoticeCountDownSec = 0;
    QString tourName;
    int tourId = 0;

    bool loadFrom(const Json& content) override;
    void loadFromNoticeData(const TournamentNoticeData& other) { *this = other; }
};

/// The registry's tournament has just been loaded from this message.
struct TournamentLobbyUpdateData : IData {
    static constexpr std::string_view code = "tournamentLobbyUpdate";

    /// Null when the id names no tournament.
    TournamentData* tourData = nullptr;

    bool loadFrom(const Json& content) override;
};

/// The users whose registration or withdrawal the server has yet to settle.
struct TournamentPendingListData : IData {
    static constexpr std::string_view code = "tournamentPendingList";

    QString tournamentActorId;
    std::vector<int> pendingRegisterIdSet;
    std::vector<int> pendingUnregisterIdSet;

    bool loadFrom(const Json& content) override;
};

/// The players of a tournament.
struct TournamentRegisterListData : IData {
    static constexpr std::string_view code = "tournamentRegisterList";

    QString tournamentActorId;
    std::vector<RegisteredPlayerData> registeredPlayerList;

    bool loadFrom(const Json& content) override;
};

/// The players of one of a tournament's tables.
struct TournamentTableUpdateData : IData {
    static constexpr std::string_view code = "tournamentTableUpdate";

    QString tournamentActorId;
    QString tourTableActorId;
    std::vector<RegisteredPlayerData> registeredPlayerList;

    bool loadFrom(const Json& content) override;
};

/// How the player's registration or withdrawal went.
struct TournamentRegisterStatusData : IData {
    static constexpr std::string_view code = "tournamentRegisterStatus";

    enum class Outcome { Unknown, Registered, Unregistered, NotEnoughBalance, RegisterFailed, UnregisterFailed };

    QString tournamentActorId;
    int userId = 0;
    Outcome outcome = Outcome::Unknown;

    bool loadFrom(const Json& content) override;
};

/// A message whose content is a tournament's actor id alone.
struct TournamentIdMessageData : IData {
    QString tourActorId;

    bool loadFrom(const Json& content) final;
};

struct TournamentStartedData : TournamentIdMessageData {
    static constexpr std::string_view code = "tournamentStarted";
};

/// The tournament is over for everybody.
struct TournamentCompletelyFinishData : TournamentIdMessageData {
    static constexpr std::string_view code = "tournamentCompletelyFinish";
};

struct TournamentCancelledData : IData {
    static constexpr std::string_view code = "tournamentCancelled";

    QString tourActorId;
    QString tourName;

    bool loadFrom(const Json& content) override;
};

/// The tournament is over for the player.
struct TournamentFinishData : IData {
    static constexpr std::string_view code = "tournamentFinish";

    int place = 0;
    QString tourTableActorId;
    QString tourActorId;

    bool loadFrom(const Json& content) override;
};

/// The player has won a prize.
struct TournamentAwardData : IData {
    static constexpr std::string_view code = "tournamentAward";

    QString tourActorId;
    int finalRank = 0;
    bool rewardToBonusWallet = false;
    AwardData award;

    bool loadFrom(const Json& content) override;
};

/// The next betting level of a tournament's tables.
struct BlindUpdateData : IData {
    static constexpr std::string_view code = "blindUpdate";

    QString tourActorId;
    BlindInfoData blindInfo;

    bool loadFrom(const Json& content) override;
};

/// A tournament that a ticket can enter, with its texts ready to show.
struct TournamentInfoForTicketRecord : IData {
    QString actorId;
    QString displayName;
    QString startTime;
    int maxPlayer = 0;
    int totalRegisterCount = 0;
    /// "3/20"
    QString currentPlayer;

    bool loadFrom(const Json& data) override;
};

/// The tournaments that a ticket can enter.
struct TournamentInfoForTicketData : IData {
    static constexpr std::string_view code = "tournamentInfoForTicket";

    /// False for a message without content, which tells nothing.
    bool hasContent = false;
    /// -1 unless the server refused.
    int errorCode = -1;
    int ticketId = 0;
    std::vector<TournamentInfoForTicketRecord> resultList;

    bool loadFrom(const Json& content) override;
};

} // namespace vx

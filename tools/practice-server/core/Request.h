#pragma once

#include "practice-server/core/Money.h"

#include <QJsonArray>

#include <optional>

namespace vx::practice {

enum class Verb {
    Ping,
    AuthenticationIn,
    ClientIdentification,
    TrialUser,

    NewUserRegister,
    ChangeAvatar,
    ForceChangeAvatar,
    RefreshWallet,
    RequestBuyFppStoreItem,
    RequestClaimBonusWalletRollover,
    RequestRefreshBonusWalletRollover,
    RequestSupportBonusWalletRollover,

    JoinP2PGame,
    JoinRoomCategory,
    JoinTableConfig,
    RequestTournamentInfoForTicket,

    ObserveTournament,
    QuitObserveTournament,
    RequestCurrentAwardInfo,
    RequestTournamentRegisterList,
    TournamentRegist,
    TournamentUnregist,

    ObserveTable,
    QuitObserveTable,
    RequestRefreshNormalTable,
    RequestBuyinRange,
    JoinRegularTable,
    RegularTableRebuyin,
    QuitTableConfig,
    AwayMessage,
    BackMessage,
    TableChatIn,
    SnatchDealerIn,
    MultiBetIn,
    ChooseCardIn,
    SuggestCardIn,
    BetIn,
    FoldIn,
    DiscardIn,
    MuckCard,
    UnmuckCard,
};

/// Who answers a request. The first argument of a tournament's or a table's request is that actor's id.
enum class Scope { Session, Account, Lobby, Tournament, Table };

/// A client's request whose name and argument types have been checked, so that no handler has to check them again.
class Request {
public:
    /// None for anything but a known request with exactly its arguments.
    static std::optional<Request> parse(const QByteArray& json);

    Verb verb() const { return verb_; }
    Scope scope() const { return scope_; }

    // Arguments count from 1, as in the array on the wire.
    QString text(int argument) const { return elements.at(argument).toString(); }
    int integer(int argument) const { return elements.at(argument).toInt(); }
    Money amount(int argument) const { return parseAmount(text(argument)).value_or(0); }

private:
    Request(Verb verb, Scope scope, QJsonArray elements) : verb_(verb), scope_(scope), elements(std::move(elements)) {}

    Verb verb_;
    Scope scope_;
    QJsonArray elements;
};

} // namespace vx::practice

/*
 * Checks a client's JSON array against a table of known requests. The first element picks a row,
 * and the row's letters then fix how many arguments must follow and of which type. What passes
 * becomes a Request with the row's verb and scope, which later decide who answers it. Anything
 * else gives nothing, and the session then closes the connection.
 */
#include "practice-server/core/Request.h"

#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <string_view>

namespace vx::practice {
namespace {

// One row of the table: the name on the wire, what it becomes, and the arguments it must carry.
struct Form {
    const char* name;
    Verb verb;
    Scope scope;
    /// One letter for each argument: t for a text, i for an integer, a for an amount written as a text.
    std::string_view arguments;
};

// Handlers read arguments by position without checking them, so a row's letters have to agree with
// what its handler reads. For example "tait" demands five elements: the name, a text, an amount,
// an integer and a text.
constexpr auto FORMS = std::to_array<Form>({
    {"ping", Verb::Ping, Scope::Session, ""},
    {"authenticationIn", Verb::AuthenticationIn, Scope::Session, "tttit"},
    {"clientIdentification", Verb::ClientIdentification, Scope::Session, "tt"},
    {"trialUser", Verb::TrialUser, Scope::Session, "tt"},
    {"newUserRegister", Verb::NewUserRegister, Scope::Account, "ti"},
    {"changeAvatar", Verb::ChangeAvatar, Scope::Account, "i"},
    {"forceChangeAvatar", Verb::ForceChangeAvatar, Scope::Account, "i"},
    {"refreshWallet", Verb::RefreshWallet, Scope::Account, ""},
    {"requestBuyFppStoreItem", Verb::RequestBuyFppStoreItem, Scope::Account, "i"},
    {"requestClaimBonusWalletRollover", Verb::RequestClaimBonusWalletRollover, Scope::Account, "i"},
    {"requestRefreshBonusWalletRollover", Verb::RequestRefreshBonusWalletRollover, Scope::Account, "ii"},
    {"requestSupportBonusWalletRollover", Verb::RequestSupportBonusWalletRollover, Scope::Account, ""},
    {"joinP2PGame", Verb::JoinP2PGame, Scope::Lobby, "t"},
    {"joinRoomCategory", Verb::JoinRoomCategory, Scope::Lobby, "t"},
    {"joinTableConfig", Verb::JoinTableConfig, Scope::Lobby, "t"},
    {"requestTournamentInfoForTicket", Verb::RequestTournamentInfoForTicket, Scope::Lobby, "i"},
    {"observeTournament", Verb::ObserveTournament, Scope::Tournament, "t"},
    {"quitObserveTournament", Verb::QuitObserveTournament, Scope::Tournament, "t"},
    {"requestCurrentAwardInfo", Verb::RequestCurrentAwardInfo, Scope::Tournament, "t"},
    {"requestTournamentRegisterList", Verb::RequestTournamentRegisterList, Scope::Tournament, "t"},
    {"tournamentRegist", Verb::TournamentRegist, Scope::Tournament, "ti"},
    {"tournamentUnregist", Verb::TournamentUnregist, Scope::Tournament, "t"},
    {"observeTable", Verb::ObserveTable, Scope::Table, "t"},
    {"quitObserveTable", Verb::QuitObserveTable, Scope::Table, "t"},
    {"requestRefreshNormalTable", Verb::RequestRefreshNormalTable, Scope::Table, "t"},
    {"requestBuyinRange", Verb::RequestBuyinRange, Scope::Table, "t"},
    {"joinRegularTable", Verb::JoinRegularTable, Scope::Table, "tait"},
    {"regularTableRebuyin", Verb::RegularTableRebuyin, Scope::Table, "ta"},
    {"quitTableConfig", Verb::QuitTableConfig, Scope::Table, "t"},
    {"awayMessage", Verb::AwayMessage, Scope::Table, "t"},
    {"backMessage", Verb::BackMessage, Scope::Table, "t"},
    {"tableChatIn", Verb::TableChatIn, Scope::Table, "tt"},
    {"snatchDealerIn", Verb::SnatchDealerIn, Scope::Table, "tt"},
    {"multiBetIn", Verb::MultiBetIn, Scope::Table, "ti"},
    {"chooseCardIn", Verb::ChooseCardIn, Scope::Table, "ttt"},
    {"suggestCardIn", Verb::SuggestCardIn, Scope::Table, "t"},
    {"betIn", Verb::BetIn, Scope::Table, "ta"},
    {"foldIn", Verb::FoldIn, Scope::Table, "t"},
    {"discardIn", Verb::DiscardIn, Scope::Table, "ti"},
    {"muckCard", Verb::MuckCard, Scope::Table, "t"},
    {"unmuckCard", Verb::UnmuckCard, Scope::Table, "t"},
});

// Tells whether one argument has the type of its letter. An amount passes when it parses at all,
// so "0" is accepted, and Request::amount never needs its fallback for an argument marked a.
bool fits(const QJsonValue& value, char type) {
    if (type == 'i')
        return value.isDouble() && value.toInt() == value.toDouble();
    return value.isString() && (type == 't' || parseAmount(value.toString()));
}

} // namespace

// Broken JSON or a value that is no array yields an empty array, whose name matches no row.
std::optional<Request> Request::parse(const QByteArray& json) {
    const QJsonArray elements = QJsonDocument::fromJson(json).array();
    const QString name = elements.at(0).toString();
    const auto form = std::ranges::find_if(FORMS, [&](const Form& each) { return name == QLatin1String(each.name); });
    // The extra one is the name itself, so "ping" must come as an array of exactly one element.
    if (form == FORMS.end() || elements.size() != std::ssize(form->arguments) + 1)
        return std::nullopt;

    // Raised before each use, so the first letter is compared with element 1, just after the name.
    int index = 0;
    for (const char type : form->arguments) {
        if (!fits(elements.at(++index), type))
            return std::nullopt;
    }
    // The array is kept whole, name included, which is what makes arguments count from 1.
    return Request(form->verb, form->scope, elements);
}

} // namespace vx::practice

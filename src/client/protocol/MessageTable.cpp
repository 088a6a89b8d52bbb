/*
 * Holds the list of messages that the client can decode and finds an entry by the code that the
 * server sent. The list is put together, sorted and checked at compile time, so a lookup is a
 * binary search without any set-up. Message::decode calls makeRecord of the entry it gets, and
 * then fills the new record.
 */
#include "client/protocol/MessageTable.h"

#include "client/protocol/AccountMessages.h"
#include "client/protocol/LobbyMessages.h"
#include "client/protocol/NiuniuMessages.h"
#include "client/protocol/SessionMessages.h"
#include "client/protocol/SolvarraMessages.h"
#include "client/protocol/TableMessages.h"
#include "client/protocol/TournamentMessages.h"

#include <algorithm>
#include <array>

namespace vx {

namespace {

// Record must be default-constructible. The lambda captures nothing, which lets it convert to the
// plain function pointer in MessageType.
template <typename Record>
constexpr MessageType typeOf() {
    return {Record::code, []() -> std::shared_ptr<IData> { return std::make_shared<Record>(); }};
}

// Sorts its own copy, as the argument is taken by value; the binary search in findMessageType
// relies on this order.
template <std::size_t N>
constexpr std::array<MessageType, N> sortedByCode(std::array<MessageType, N> types) {
    std::ranges::sort(types, {}, &MessageType::code);
    return types;
}

// The order of the entries has no effect, as the array is sorted here. A record left out of the
// list still compiles, but its messages are then decoded as an unknown code, without a record.
constexpr std::array TYPES = sortedByCode(std::array{
    // The session
    typeOf<PongData>(),
    typeOf<MultiLoginData>(),
    typeOf<PlayerInfoData>(),
    typeOf<ErrorMessageData>(),
    typeOf<SystemConfigData>(),
    // The lobby
    typeOf<P2pGameListData>(),
    typeOf<RoomListData>(),
    typeOf<MiniTableUpdateData>(),
    typeOf<TableListOutData>(),
    typeOf<TableCreateData>(),
    typeOf<TableRemoveData>(),
    typeOf<RefreshNormalTableData>(),
    typeOf<AvailableTableData>(),
    typeOf<TableJoinSuccessData>(),
    typeOf<TableReconnectMessageData>(),
    typeOf<AnnouncementMessageData>(),
    typeOf<InstantMessageData>(),
    // Any table
    typeOf<TableUpdateData>(),
    typeOf<PlayerQuitData>(),
    typeOf<PlayerQuitObserveData>(),
    typeOf<PlayerSitoutData>(),
    typeOf<PlayerBackData>(),
    typeOf<PlayerRebuyData>(),
    typeOf<PlayerChipsData>(),
    typeOf<PlayerConnectStatusData>(),
    typeOf<BuyinRangeData>(),
    typeOf<TableChatOutData>(),
    typeOf<ReturnMoneyData>(),
    typeOf<NewGameCountdownData>(),
    typeOf<NewGameCountdownOffData>(),
    typeOf<GameStartData>(),
    typeOf<InitHandData>(),
    typeOf<BetNoticeData>(),
    typeOf<BetBroadCastData>(),
    typeOf<DealerNoticeData>(),
    typeOf<RemainTilesData>(),
    typeOf<TableWinnerByOthersFoldData>(),
    typeOf<GameFinishData>(),
    typeOf<TournamentTableCloseData>(),
    typeOf<PlayerJoinTableData>(),
    typeOf<TableWinnerData>(),
    // Niuniu
    typeOf<GameStopData>(),
    typeOf<SnatchDealerNoticeData>(),
    typeOf<PlayerSnatchDealerData>(),
    typeOf<MultiBetListData>(),
    typeOf<PlayerMultiBetData>(),
    typeOf<ChooseCardNoticeData>(),
    typeOf<SuggestCardOutData>(),
    // Solvarra
    typeOf<BlindBetData>(),
    typeOf<BetOutData>(),
    typeOf<BetTimeoutData>(),
    typeOf<FoldOutData>(),
    typeOf<PotInfoData>(),
    typeOf<DrawNoticeData>(),
    typeOf<DrawNoticeAgainData>(),
    typeOf<DrawStepData>(),
    typeOf<DiscardOutData>(),
    typeOf<DiscardTimeoutData>(),
    typeOf<MuckCardOutData>(),
    typeOf<UnmuckCardOutData>(),
    typeOf<DelayResultCountDownData>(),
    typeOf<TableLoserIdListData>(),
    // Tournaments
    typeOf<TournamentNoticeData>(),
    typeOf<TournamentLobbyUpdateData>(),
    typeOf<TournamentPendingListData>(),
    typeOf<TournamentRegisterListData>(),
    typeOf<TournamentTableUpdateData>(),
    typeOf<TournamentRegisterStatusData>(),
    typeOf<TournamentStartedData>(),
    typeOf<TournamentCompletelyFinishData>(),
    typeOf<TournamentCancelledData>(),
    typeOf<TournamentFinishData>(),
    typeOf<TournamentAwardData>(),
    typeOf<BlindUpdateData>(),
    typeOf<TournamentInfoForTicketData>(),
    typeOf<CurrentAwardInfoData>(),
    // The account
    typeOf<NewPlayerData>(),
    typeOf<IllegalNicknameData>(),
    typeOf<NickNameReplicatedData>(),
    typeOf<AvatarExpiredData>(),
    typeOf<CashCheckFailedData>(),
    typeOf<CashDebitFailedData>(),
    typeOf<BuyFppStoreItemData>(),
    typeOf<RefreshBonusWalletRolloverData>(),
    typeOf<ClaimBonusWalletRolloverData>(),
    typeOf<SupportBonusWalletRolloverData>(),
});

// Equal codes are neighbours after the sort, so comparing neighbours is enough. This also catches
// a derived record without a code of its own: SuggestCardOutData would inherit that of
// InitHandData, and a lookup could reach only one of the two.
static_assert(std::ranges::adjacent_find(TYPES, {}, &MessageType::code) == TYPES.end(), "Two records share a code.");

/// Every code is plain ASCII and no longer than this, so a code is read into a buffer on the stack.
constexpr std::size_t LONGEST_CODE = 64;
// A longer code could never be found, as findMessageType turns away texts over this length.
static_assert(std::ranges::all_of(TYPES, [](const MessageType& type) { return type.code.size() <= LONGEST_CODE; }));

} // namespace

std::span<const MessageType> messageTypes() {
    return TYPES;
}

const MessageType* findMessageType(const QString& code) {
    std::array<char, LONGEST_CODE> letters{};
    // Must come before the copy, which would otherwise write past the buffer. Exactly 64 letters
    // still fit.
    if (code.size() > qsizetype(letters.size()))
        return nullptr;
    for (qsizetype index = 0; index < code.size(); ++index) {
        const char16_t letter = code[index].unicode();
        // Cutting a wider letter down to a char could turn it into a different one: U+0161 would
        // become the letter a, U+0061.
        if (letter > 0x7F)
            return nullptr;
        letters[index] = char(letter);
    }
    // GameStop is looked up as gameStop. Only the first letter is changed, so gamestop does not
    // match it, and a table code that began with a capital could never be found. The check for an
    // empty code guards front().
    if (!code.isEmpty() && code.front().isUpper())
        letters.front() = char(code.front().toLower().unicode());
    const std::string_view wanted(letters.data(), code.size());
    // The search gives the first code that is not less than the wanted one, so an unknown code
    // lands on its next greater neighbour or on the end; hence both checks below.
    const auto type = std::ranges::lower_bound(TYPES, wanted, {}, &MessageType::code);
    return type != TYPES.end() && type->code == wanted ? &*type : nullptr;
}

} // namespace vx

#pragma once

#include "client/protocol/SessionMessages.h"

#include <vector>

namespace vx {

// The messages about the player's account: the nickname, the avatar, the wallets and the points store.

/// The player has yet to choose a nickname and an avatar.
struct NewPlayerData : BareMessageData {
    static constexpr std::string_view code = "newPlayer";
};

struct IllegalNicknameData : BareMessageData {
    static constexpr std::string_view code = "illegalNickname";
};

/// The nickname is taken.
struct NickNameReplicatedData : BareMessageData {
    static constexpr std::string_view code = "nickNameReplicated";
};

struct AvatarExpiredData : BareMessageData {
    static constexpr std::string_view code = "avatarExpired";
};

struct CashCheckFailedData : BareMessageData {
    static constexpr std::string_view code = "cashCheckFailed";
};

struct CashDebitFailedData : BareMessageData {
    static constexpr std::string_view code = "cashDebitFailed";
};

/// How a purchase in the points store went.
struct BuyFppStoreItemData : IData {
    static constexpr std::string_view code = "buyFppStoreItem";

    /// False for a message without content, which tells nothing.
    bool hasContent = false;
    /// One of the statuses that `FPPItemStoreData` names, or a text to show as it is.
    QString status;
    double fppBalance = NOT_A_NUMBER;

    bool loadFrom(const Json& content) override;
};

/// A bonus that the player may claim once enough points are collected, with its texts ready to show.
struct BonusWalletRollOverRecord : IData {
    static constexpr QLatin1String CLAIM{"CLAIM"};
    static constexpr QLatin1String OPEN{"OPEN"};

    int rolloverId = 0;
    QString bonusFrom;
    double bonusAmount = 0;
    QString createdTime;
    QString expireTime;
    double fppRequired = 0;
    double fppCollected = 0;
    QString status;
    /// "12.5/100"
    QString fppInfo;

    bool loadFrom(const Json& data) override;

    QString bonusAmountStr() const;
};

/// One page of the bonus wallet.
struct RefreshBonusWalletRolloverData : IData {
    static constexpr std::string_view code = "refreshBonusWalletRollover";
    /// The client asks for pages of this many, and reads no more of one.
    static constexpr int RECORDS_A_PAGE = 7;

    /// False for a message without content, which tells nothing.
    bool hasContent = false;
    /// -1 unless the server refused.
    int errorCode = -1;
    /// Over all pages.
    int totalCount = 0;
    std::vector<BonusWalletRollOverRecord> resultList;

    bool loadFrom(const Json& content) override;
};

/// How the claim of a bonus went.
struct ClaimBonusWalletRolloverData : IData {
    static constexpr std::string_view code = "claimBonusWalletRollover";

    bool succeeded = false;

    bool loadFrom(const Json& content) override;
};

/// How the request for help with a claim went.
struct SupportBonusWalletRolloverData : IData {
    static constexpr std::string_view code = "supportBonusWalletRollover";
    static constexpr QLatin1String SUCCESS{"SUCCESS"};
    static constexpr QLatin1String REQUEST_PENDING{"REQUEST_PENDING"};

    QString status;

    bool loadFrom(const Json& content) override;
};

} // namespace vx

#pragma once

#include "screens/social/SocialProfile.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vx {

/// The data of a request: an action, "_" and a payload. An invitation's payload is the positions of the invited friends
/// in the list of invitable friends, joined with ","; a gift's is the id of the gift object.
struct SocialRequestData {
    static constexpr const char* FACEBOOK_ACTION_INVITE = "invite";
    static constexpr const char* FACEBOOK_ACTION_SEND = "send";
    static constexpr const char* FACEBOOK_ACTION_ASK_FOR = "askfor";

    static SocialRequestData parse(const QString& data) { return {data.section('_', 0, 0), data.section('_', 1, 1)}; }
    QString text() const { return action + '_' + payload; }

    QString action;
    QString payload;
};

/// One request to the player, as the social network lists it.
class FBAppRequestData : public IData {
public:
    bool loadFrom(const Json& response) override;
    /// The id without its recipient.
    QString requestId() const;

    /// The request id, "_" and the recipient's id.
    QString id;
    QString created_time;
    QString data;
    QString message;
    std::optional<SocialProfile> from;
};

/// The player's app requests in the order of their arrival, each of them once.
class FBAppRequestListData : public IData {
public:
    /// Adds to what is there. False for anything but a list.
    bool loadFrom(const Json& data) override;
    /// The position of the request with the same id, or -1.
    int getIndex(const FBAppRequestData& request) const;

    std::vector<FBAppRequestData> items;
};

/// A gift, or a request for one.
class FBGiftData : public IData {
public:
    /// Reads an entry of the operator's lists.
    bool loadFrom(const Json& data) override;
    static FBGiftData loadFromRequest(const FBAppRequestData& request);

    /// The operator may list one request in several entries, each with other recipients.
    bool isSameAs(const FBGiftData& other) const { return requestId == other.requestId && to == other.to; }

    QString requestId;
    QString giftId;
    QString from;
    QStringList to;
    int frequency = 0;
};

} // namespace vx

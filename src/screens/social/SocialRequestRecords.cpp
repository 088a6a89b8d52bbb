/*
 * Turns JSON from the social network and the operator into request and gift records. The network's
 * requests are collected in a list without duplicates, and loadFromRequest reshapes one of them
 * into the gift record that the operator's entries use too.
 */
#include "screens/social/SocialRequestRecords.h"

#include "engine/base/Text.h"

namespace vx {

bool FBAppRequestData::loadFrom(const Json& response) {
    id = response["id"].text();
    created_time = response["created_time"].text();
    data = response["data"].text();
    message = response["message"].text();
    if (response["from"].exists())
        from.emplace().loadFrom(response["from"]);
    return true;
}

QString FBAppRequestData::requestId() const {
    // An id of "123_456" gives "123".
    return textBefore(id, "_");
}

bool FBAppRequestListData::loadFrom(const Json& data) {
    for (const Json& entry : data.items()) {
        FBAppRequestData request;
        request.loadFrom(entry);
        // An entry without an id is dropped, since nothing could tell it from another such entry.
        // For a repeated id the first entry stays.
        if (!request.id.isEmpty() && getIndex(request) < 0)
            items.push_back(std::move(request));
    }
    return data.isArray();
}

int FBAppRequestListData::getIndex(const FBAppRequestData& request) const {
    const auto found = std::ranges::find(items, request.id, &FBAppRequestData::id);
    return found == items.end() ? -1 : int(found - items.begin());
}

bool FBGiftData::loadFrom(const Json& data) {
    requestId = data["requestId"].text();
    giftId = data["giftId"].text();
    from = data["from"].text();
    frequency = data["frequency"].integer();

    const Json recipients = data["to"];
    // Recipients come as one text or as a list; the text "1, 2,,3" becomes 1, 2 and 3.
    to = recipients.isText() ? recipients.text().remove(' ').split(',', Qt::SkipEmptyParts) : recipients.texts();
    return true;
}

FBGiftData FBGiftData::loadFromRequest(const FBAppRequestData& request) {
    FBGiftData gift;
    gift.requestId = request.requestId();
    // The payload of "send_77" is "77". Recipients and frequency keep their defaults, as the
    // request does not tell them.
    gift.giftId = SocialRequestData::parse(request.data).payload;
    gift.from = request.from ? request.from->id : QString();
    return gift;
}

} // namespace vx

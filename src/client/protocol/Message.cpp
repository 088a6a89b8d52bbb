/*
 * Turns the text of an inbound frame into a record in two stages. Envelope picks the code, the
 * actor id and the content out of the JSON; Message::decode then looks the code up in the message
 * table, makes the record and lets it read the content. No record is built in the first stage, so
 * an envelope can wait its turn.
 */
#include "client/protocol/Message.h"

#include "client/protocol/MessageTable.h"
#include "engine/base/Debug.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

constexpr const char* CODE_KEY = "messageCode";
constexpr const char* CONTENT_KEY = "messageContent";
constexpr const char* ACTOR_KEY = "actorId";

/// Qt does not keep the order of an object's keys, and every record expects the actor id next to the content.
Json contentWithFurtherValues(const Json& envelope, const Json& content, const Json& actorId, int furtherKeys) {
    // A null holds the place of absent content, so that the actor id stays at index 1.
    QJsonArray values{content.isAbsent() ? QJsonValue() : content.raw()};
    if (!actorId.isAbsent()) {
        values.append(actorId.raw());
        if (furtherKeys == 1)
            return values;
    }
    for (const auto& [key, value] : envelope.members()) {
        if (key != CODE_KEY && key != CONTENT_KEY && key != ACTOR_KEY)
            values.append(value.raw());
    }
    return values;
}

void logUndecoded(const QString& code, const QString& reason) {
    const QString record = capitalize(code) + "Data";
    Debug::log("Director.broadcastMessage: " + record + ' ' + reason);
}

} // namespace

std::optional<Envelope> Envelope::parse(const QByteArray& frameText) {
    const std::optional<Json> frame = Json::parse(frameText);
    return frame ? of(*frame) : std::nullopt;
}

std::optional<Envelope> Envelope::of(const Json& frame) {
    const Json envelope = frame.isArray() ? frame[0] : frame;
    if (!envelope.isObject())
        return std::nullopt;
    const Json actorId = envelope[ACTOR_KEY];
    Json content = envelope[CONTENT_KEY];
    // The code, and the content if present, are not counted. With code, content and actorId the
    // size is 3, so 1 key is left over and the record reads [content, actorId]. With code and
    // content alone, the content goes through unwrapped.
    if (const int furtherKeys = envelope.size() - (content.isAbsent() ? 1 : 2); furtherKeys > 0)
        content = contentWithFurtherValues(envelope, content, actorId, furtherKeys);
    return Envelope{envelope[CODE_KEY].text(), actorId.text(), std::move(content)};
}

Message Message::decode(const Envelope& envelope) {
    const MessageType* type = findMessageType(envelope.messageCode);
    if (!type) {
        if (Debug::DEBUG())
            logUndecoded(envelope.messageCode, "not exists");
        return {{}, envelope.actorId, nullptr};
    }
    std::shared_ptr<IData> record = type->makeRecord();
    try {
        record->loadFrom(envelope.content);
    } catch (const std::exception& error) {
        if (Debug::DEBUG())
            logUndecoded(envelope.messageCode, error.what());
    }
    // The table's spelling of the code replaces the server's, so GameStop is delivered as gameStop
    // and compares equal in as(). It also outlives the envelope.
    return {type->code, envelope.actorId, std::move(record)};
}

} // namespace vx

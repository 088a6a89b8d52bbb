#include "client/protocol/Message.h"

#include "client/protocol/MessageTable.h"
#include "engine/base/Debug.h"

namespace vx {

namespace {

constexpr QLatin1String CODE_KEY{"messageCode"};
constexpr QLatin1String CONTENT_KEY{"messageContent"};
constexpr QLatin1String ACTOR_KEY{"actorId"};

Json contentOf(const QJsonObject& envelope) {
    const QJsonValue content = envelope[CONTENT_KEY];
    const qsizetype keysBesideContent = envelope.size() - (content.isUndefined() ? 0 : 1);
    if (keysBesideContent <= 1)
        return content;

    // Qt does not keep the order of an object's keys, and every record expects the actor id next to the content.
    QJsonArray values{content.isUndefined() ? QJsonValue() : content};
    if (const QJsonValue actorId = envelope[ACTOR_KEY]; !actorId.isUndefined())
        values.append(actorId);
    for (auto member = envelope.begin(); member != envelope.end() && values.size() < keysBesideContent; ++member) {
        if (const QString key = member.key(); key != CODE_KEY && key != CONTENT_KEY && key != ACTOR_KEY)
            values.append(member.value());
    }
    return values;
}

void logUndecoded(const QString& code, const QString& reason) {
    const QString record = code.left(1).toUpper() + code.mid(1) + "Data";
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
    return Envelope{envelope["messageCode"].text(), envelope["actorId"].text(), contentOf(envelope.raw().toObject())};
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
    return {type->code, envelope.actorId, std::move(record)};
}

} // namespace vx

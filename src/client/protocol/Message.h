#pragma once

#include "engine/base/IData.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>

namespace vx {

/// What one inbound frame says, before its record is built. This is what waits in the socket's queue.
struct Envelope {
    QString messageCode;
    /// The table or tournament named beside the content; empty when there is none.
    QString actorId;
    /// What the record reads: `messageContent`, or `[messageContent, actorId, ...]` when the envelope has further keys.
    Json content;

    /// None for a text that is no JSON or holds no envelope object.
    static std::optional<Envelope> parse(const QByteArray& frameText);
    static std::optional<Envelope> of(const Json& frame);
};

/// The record of a server's message or of a local event. It carries the code by which it is delivered.
template <typename T>
concept MessageRecord = std::derived_from<T, IData> && std::convertible_to<decltype(T::code), std::string_view>;

/// A message or local event, ready for the screens. All of them get the same record.
struct Message {
    /// The `code` of the record's type; empty, and without a record, for a code that the client does not know.
    std::string_view code;
    QString actorId;
    std::shared_ptr<const IData> record;

    /// Builds the record. Some records load the table registry or the player as they are built, so decode a message
    /// once, when its turn has come. Never throws: a record that fails is given as far as it was read.
    static Message decode(const Envelope& envelope);

    /// A local event: `Message::of(IdleWarningData(30))`.
    template <MessageRecord Record>
    static Message of(Record record) {
        return {Record::code, {}, std::make_shared<const Record>(std::move(record))};
    }

    /// Null for a message of another code.
    template <MessageRecord Record>
    const Record* as() const {
        return code == Record::code ? dynamic_cast<const Record*>(record.get()) : nullptr;
    }
};

} // namespace vx

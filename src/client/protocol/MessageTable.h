#pragma once

#include "engine/base/IData.h"

#include <memory>
#include <span>
#include <string_view>

namespace vx {

/// A code that the server may send, and how to make its record.
struct MessageType {
    std::string_view code;
    std::shared_ptr<IData> (*makeRecord)();
};

/// Every message of the protocol. Local events are not among them, so no server can raise one.
std::span<const MessageType> messageTypes();

/// Null for an unknown code. The case of the first letter does not matter.
const MessageType* findMessageType(const QString& code);

} // namespace vx

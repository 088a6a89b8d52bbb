#pragma once

#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

namespace vx {

/// The answer of one of the operator's endpoints.
struct EndpointReply {
    /// Why no answer came, or why it was no JSON. Empty when it did.
    QString transportError;
    /// What the answer wrapped. Absent when none came or it could not be read.
    Json content;
    /// The whole answer, with its envelope.
    Json body;

    bool failed() const { return !content.exists(); }
};

/// Calls one of the operator's endpoints through the HTTP envelope. The handler runs exactly once, unless the lifetime
/// ends first. Some endpoints take no request object.
void callEndpoint(const QString& url, const std::optional<QJsonObject>& request, Lifetime& lifetime,
                  std::function<void(const EndpointReply&)> onReply);

} // namespace vx

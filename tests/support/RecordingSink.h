#pragma once

#include "client/protocol/Requests.h"

#include <utility>

namespace vx {

/// Takes the socket's place and keeps the requests as JSON texts: `Runtime::install<IRequestSink, RecordingSink>()`.
class RecordingSink final : public IRequestSink {
public:
    void sendJson(const QJsonArray& request) override { sent << QString::fromUtf8(Json(request).serialized()); }

    /// The requests since the last call.
    QStringList take() { return std::exchange(sent, {}); }

private:
    QStringList sent;
};

} // namespace vx

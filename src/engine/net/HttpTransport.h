#pragma once

#include "engine/base/Callback.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace vx {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    /// The whole address, with its query already encoded.
    QString url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;
};

struct HttpReply {
    /// Why the request failed, at the network or by its status; empty when it did not.
    QString error;
    QByteArray body;
};

/// Carries the DataLoader's HTTP requests. The client installs a NetworkTransport; tests script the replies.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Answers once, as a later event. `onProgress` is told the bytes received and expected; the latter may be unknown,
    /// and is then 0 or less.
    virtual void send(const HttpRequest& request, Callback<const HttpReply&> onReply,
                      Callback<qint64, qint64> onProgress) = 0;
};

} // namespace vx

#pragma once

#include "engine/net/HttpTransport.h"

#include <memory>

class QNetworkAccessManager;

namespace vx {

/// Real HTTP and HTTPS. Certificates are verified, no redirect leads from HTTPS to HTTP, and a server can neither
/// stall a request for ever nor fill the memory with its reply.
class NetworkTransport final : public HttpTransport {
public:
    static constexpr qint64 MAX_REPLY_SIZE = qint64{32} * 1024 * 1024;

    NetworkTransport();
    ~NetworkTransport() override;

    void send(const HttpRequest& request, Callback<const HttpReply&> onReply,
              Callback<qint64, qint64> onProgress) override;

private:
    /// Made for the first request, since starting the network stack would delay the first screen.
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace vx

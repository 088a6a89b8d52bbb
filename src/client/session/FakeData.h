#pragma once

#include "client/session/ByteStream.h"
#include "engine/net/HttpTransport.h"

namespace vx {

/// Stands in for the operator's servers with the recorded traffic in the package's folder "offline", so that the client
/// runs with no network at all. After the login it plays one scripted hand of Niuniu over and over.
class FakeData : public Managed, public ByteStreams, public HttpTransport {
public:
    /// The recorded account.
    static constexpr int PLAYER_ID = 19196;

    /// Takes the place of the run's socket and HTTP transport.
    static void install();

    std::shared_ptr<ByteStream> newStream() override;
    /// Answers the authentication and the leaderboard. Every other request fails.
    void send(const HttpRequest& request, Callback<const HttpReply&> onReply,
              Callback<qint64, qint64> onProgress) override;
};

} // namespace vx

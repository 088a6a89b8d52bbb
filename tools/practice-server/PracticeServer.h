#pragma once

#include "practice-server/lobby/Session.h"
#include "practice-server/web/Website.h"

namespace vx::practice {

/// The whole server without its network, which `Listener` adds. It does nothing but in its calls and on its clock, so
/// a test can run it in process: `website().get` for HTTP, `connect` for the socket.
class PracticeServer {
public:
    struct Options {
        /// The same seed and the same requests at the same times give the same hands.
        std::uint64_t seed = 1;
        /// How many times faster than usual the tables play.
        double speed = 1;
    };

    PracticeServer(Clock& clock, const Options& options) : house(clock, options.seed, options.speed) {}

    Clock& clock() const { return house.pace.clock; }
    Website& website() { return website_; }
    std::unique_ptr<Session> connect(Peer& peer) { return std::make_unique<Session>(house, lobby, peer); }

    /// Everything in wallets, on tables and in tournaments. Only the opening of an account changes it.
    Money totalMoney() const { return house.accounts.moneyInWallets() + lobby.moneyOutsideWallets(); }

private:
    House house;
    Lobby lobby{house};
    Website website_{house};
};

} // namespace vx::practice

#pragma once

#include "engine/base/Lifetime.h"
#include "engine/render/WindowCloseGuard.h"

#include <memory>

namespace vx {

class ConfirmationForm;

/// Asks a player who plays a running hand at any of his tables whether he means to quit. When he agrees to give up his
/// seat, he leaves every cash table where he has one, as its leave button would have him, and the window closes. A
/// tournament seat is kept. Without such a hand the window closes at once.
class QuitQuestion final : public IWindowCloseGuard {
public:
    bool mayClose(std::function<void()> closeAfterAll) override;

private:
    std::weak_ptr<ConfirmationForm> question;
    Lifetime answer;
};

} // namespace vx

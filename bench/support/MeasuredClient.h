#pragma once

#include "Figures.h"
#include "engine/render/Window.h"
#include "support/scenario/ScriptedClient.h"

#include <QObject>

namespace vx {

/// The whole client in a window, logged in, with a note of what each frame costs in logic and scene-graph sync.
class MeasuredClient : public ScriptedClient {
public:
    explicit MeasuredClient(Account account = Account::Guest, const QJsonObject& deployment = {});

    /// Counts all that the step does as one frame, though it may deliver several messages.
    void frame(const std::function<void()>& step);
    void play(Seconds span);
    /// A step of a script as one frame, then the frames of the pause after it.
    void then(const std::function<void()>& step, Seconds pause);
    /// Plays a hand once a round of the benchmark, at a table that is already full, and reports its frames.
    void measureHands(benchmark::State& state, const QString& game, const std::function<void()>& playHand);
    /// The cost that this share of the frames stays within: 0.5 for the median, 1 for the dearest.
    double millisecondsAt(double share);

    std::vector<Seconds> costs;
    Window window{{1024, 768}};

private:
    using Stopwatch = std::chrono::steady_clock;

    QObject listener;
    Stopwatch::time_point syncStart;
    Seconds sync{};
};

} // namespace vx

/*
 * Drives a scripted client frame by frame and records what each frame costs in logic and
 * scene-graph sync. The window's two signals time the sync, frame() adds it to the time of its
 * step, and the percentiles are read from the list that results.
 */
#include "MeasuredClient.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace vx {

MeasuredClient::MeasuredClient(Account account, const QJsonObject& deployment) {
    QQuickWindow* quick = &window.quickWindow();
    QObject::connect(quick, &QQuickWindow::beforeSynchronizing, &listener, [this] { syncStart = Stopwatch::now(); });
    QObject::connect(quick, &QQuickWindow::afterSynchronizing, &listener,
                     [this] { sync += Stopwatch::now() - syncStart; });
    options.deployment = deployment;
    logIn(account);
    window.show();
}

void MeasuredClient::frame(const std::function<void()>& step) {
    const auto start = Stopwatch::now();
    step();
    const Seconds logic = Stopwatch::now() - start;
    // Cleared after the step, so that a sync which ran within it, already part of the logic time,
    // is not counted twice.
    sync = {};
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    // Sent rather than posted, so that the window has handled it before the cost is noted.
    QCoreApplication::sendEvent(&window.quickWindow(), &update);
    costs.push_back(logic + sync);
}

void MeasuredClient::play(Seconds span) {
    for (int left = int(span / Clock::FRAME); left > 0; --left)
        frame([this] { clock.advanceFrames(); });
}

void MeasuredClient::then(const std::function<void()>& step, Seconds pause) {
    frame(step);
    play(pause);
}

void MeasuredClient::measureHands(benchmark::State& state, const QString& game, const std::function<void()>& playHand) {
    play(0.5s);
    // The frames of the warm-up do not count.
    costs.clear();
    for ([[maybe_unused]] auto round : state)
        playHand();

    const QString figure = game + ", a first six-seat hand: logic and sync, ";
    report(state, figure + "99th percentile frame", millisecondsAt(0.99), "ms", atMost(2));
    report(state, figure + "dearest frame", millisecondsAt(1), "ms");
}

double MeasuredClient::millisecondsAt(double share) {
    std::ranges::sort(costs);
    // The index is rounded down: of 200 costs, a share of 0.99 gives 0.99 * 199 = 197.01, so index
    // 197, and a share of 1 gives the last.
    return costs.at(std::size_t(share * double(costs.size() - 1))).count() * 1000;
}

} // namespace vx

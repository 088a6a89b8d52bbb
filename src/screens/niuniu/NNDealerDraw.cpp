/*
 * Plays the naming of the dealer as a chain of timed callbacks, blink() to crownDealer() to puff()
 * to finish(). The callbacks hang on one lifetime, which stop() ends before it puts the seats and
 * the layer back. A set darkLayer marks a draw as running, so finish() does nothing without one.
 */
#include "screens/niuniu/NNDealerDraw.h"

#include "engine/display/Tween.h"

namespace vx {

DealerDrawTiming DealerDrawTiming::of(double seconds, std::size_t bidders, std::size_t seatedBidders) {
    const Seconds total(std::isfinite(seconds) ? std::max(0.0, seconds) : 0);
    DealerDrawTiming timing;
    // Fewer seated bidders get more rounds. With 5 seconds and 4 bidders, all seated, there are 2
    // rounds, a final blink of 1.5 and (5 - 1.5 - 0.4) / 2 / 4 = 0.3875 seconds a seat.
    timing.rounds = seatedBidders < 3 ? 3 : seatedBidders < 5 ? 2 : 1;
    timing.finalBlink = std::min<Seconds>(1.5s, total * 0.3);
    if (bidders > 0)
        timing.perSeat = std::max(Seconds::zero(), total - timing.finalBlink - POOF) / timing.rounds / double(bidders);
    return timing;
}

void NNDealerDraw::start(DisplayObject& layer, std::vector<NNSeat*> bidderSeats, NNSeat* dealerSeat,
                         DealerDrawTiming times) {
    stop();
    darkLayer = &layer;
    bidders = std::move(bidderSeats);
    dealer = dealerSeat;
    timing = times;
    darkLayer->setVisible(true);
    blink(0);
}

void NNDealerDraw::stop() {
    running.end();
    hideBlinks();
    UIPoofClip::Dispose(std::exchange(poof, nullptr));
    if (darkLayer)
        std::exchange(darkLayer, nullptr)->setVisible(false);
}

void NNDealerDraw::finish() {
    if (!darkLayer)
        return;
    // Stopping comes first, so a listener of finished may start another draw.
    stop();
    finished();
}

void NNDealerDraw::blink(std::size_t step) {
    // An empty list also ends here, before the modulo below would divide by zero.
    if (timing.perSeat <= Seconds::zero() || step >= bidders.size() * timing.rounds)
        return crownDealer();
    NNSeat* seat = bidders[bidders.size() - 1 - step % bidders.size()];
    seat->BlinkSnatching(1, timing.perSeat, {running, [this, step] { blink(step + 1); }});
}

void NNDealerDraw::crownDealer() {
    hideBlinks();
    if (dealer)
        dealer->BlinkSnatching(DealerDrawTiming::DEALER_BLINKS, timing.finalBlink, {running, [this] { puff(); }});
    else
        finish();
}

void NNDealerDraw::puff() {
    hideBlinks();
    poof = UIPoofClip::Get();
    poof->setPosition(dealer->dealerHatCentre());
    dealer->addChild(poof);
    tween(running, *poof, DealerDrawTiming::POOF).frame(poof->numFrames() - 1).then([this] { finish(); });
}

void NNDealerDraw::hideBlinks() {
    for (NNSeat* seat : bidders)
        seat->hideSnatchinAnimation();
    if (dealer)
        dealer->hideSnatchinAnimation();
}

} // namespace vx

#pragma once

#include "client/widgets/PooledClips.h"
#include "screens/niuniu/NNSeat.h"

namespace vx {

/// How the time that the server allows for drawing the dealer is spent.
struct DealerDrawTiming {
    static constexpr Seconds POOF{0.4};
    static constexpr int DEALER_BLINKS = 3;

    /// `bidders` counts all who asked for the deal, and `seatedBidders` those of them who have a seat.
    static DealerDrawTiming of(double seconds, std::size_t bidders, std::size_t seatedBidders);

    int rounds = 0;
    Seconds perSeat{};
    Seconds finalBlink{};
};

/// The show with which the dealer is named: the table darkens, the light runs round those who asked for the deal and
/// settles on the dealer, and his hat arrives in a puff.
class NNDealerDraw {
public:
    /// Raised when the hat is due, but not for a draw that was stopped.
    Signal<> finished;

    void start(DisplayObject& darkLayer, std::vector<NNSeat*> bidders, NNSeat* dealer, DealerDrawTiming timing);
    void stop();
    /// Skips to the end of a running draw.
    void finish();

private:
    void blink(std::size_t step);
    void crownDealer();
    void puff();
    void hideBlinks();

    DisplayObject* darkLayer = nullptr;
    std::vector<NNSeat*> bidders;
    NNSeat* dealer = nullptr;
    DealerDrawTiming timing;
    std::shared_ptr<UIPoofClip> poof;
    Lifetime running;
};

} // namespace vx

#pragma once

#include "screens/niuniu/NNSeatManager.h"
#include "screens/table/ResultAnimations.h"

namespace vx {

/// The end of a hand as it is played out: the hands turn over one by one, from the lowest to the dealer's, then the
/// player's own banner plays, and last the amounts fly in.
class NNShowdown {
public:
    using Results = std::vector<PlayerGameFinishData>;

    /// The dealer first, and the others from the highest niu to the lowest.
    static Results ranked(Results results, int dealerId);

    explicit NNShowdown(NNSeatManager& seats) : seats(seats) {}

    Signal<> ownHandRevealed;
    /// Raised for each result, in the order of rank, as its amount flies in.
    Signal<PlayerGameFinishData> settled;

    void start(Results rankedResults);
    /// What was still to come does not follow.
    void stop();

private:
    void reveal(std::size_t hidden);
    void showBigResultAnimation();
    void showAndFlyInWinLoseAmount();

    NNSeatManager& seats;
    Results results;
    std::shared_ptr<ResultAnimation> banner;
    Lifetime running;
};

} // namespace vx

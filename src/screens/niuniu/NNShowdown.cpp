/*
 * Plays the end of a hand as a chain of timed steps over one ranked list. `start` keeps the list,
 * and `reveal` turns over one hand per step from its back, each step booking the next on the
 * clock. With none left the banner plays, and its end brings the amounts. Timer and banner both
 * hang on `running`, so `stop` breaks the chain at either point.
 */
#include "screens/niuniu/NNShowdown.h"

#include "client/config/SoundManager.h"
#include "client/model/UserData.h"

namespace vx {

NNShowdown::Results NNShowdown::ranked(Results results, int dealerId) {
    // Pairs compare the dealer flag first, then the value: a dealer with 2 among others with 9 and
    // 5 gives dealer, 9, 5, so the reveal runs 5, 9, dealer.
    std::ranges::sort(results, std::greater(), [dealerId](const PlayerGameFinishData& result) {
        return std::pair(result.userId == dealerId, Card::getNiuValue(result.handCardValues));
    });
    return results;
}

void NNShowdown::start(Results rankedResults) {
    // The old chain has to end before `results` changes, since a pending step holds only an index
    // into it.
    stop();
    results = std::move(rankedResults);
    reveal(results.size());
}

void NNShowdown::stop() {
    running.end();
    ResultAnimation::Dispose(std::exchange(banner, nullptr));
}

void NNShowdown::reveal(std::size_t hidden) {
    while (hidden > 0) {
        const PlayerGameFinishData& result = results[--hidden];
        // A player without a seat is passed over with no pause.
        if (!seats.getExistingSeatByUserId(result.userId))
            continue;
        if (result.userId == UserData::player().id)
            ownHandRevealed();
        const Seconds duration = seats.announceHand(result.userId, result.handCardValues);
        Clock::Obj().after(running, duration, [this, hidden] { reveal(hidden); });
        return;
    }
    showBigResultAnimation();
}

void NNShowdown::showBigResultAnimation() {
    const auto own = std::ranges::find(results, UserData::player().id, &PlayerGameFinishData::userId);
    if (own == results.end())
        return showAndFlyInWinLoseAmount();

    // An amount of 0 takes the losing sound and banner.
    const bool hasWon = own->winLoseAmount > 0;
    SoundManager::Play(hasWon ? SoundManager::SND_NIUNIU_WINNING : SoundManager::SND_NIUNIU_LOSE);
    if (!hasWon)
        banner = UIYouLoseAnimation::Get();
    else if (Card::getNiuValue(own->handCardValues) == Card::NIUNIU)
        banner = UIYouWinNiuniuAnimation::Get();
    else
        banner = UIYouWinNormalAnimation::Get();
    seats.addChild(banner);
    banner->play({running, [this] {
                      stop();
                      showAndFlyInWinLoseAmount();
                  }});
}

void NNShowdown::showAndFlyInWinLoseAmount() {
    for (const PlayerGameFinishData& result : results) {
        seats.showWinLoseAmount(result);
        settled(result);
    }
}

} // namespace vx

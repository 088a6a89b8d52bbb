/*
 * Keeps the turn, the state text and the count-down of one table and announces their changes
 * through `changed`, upon which listeners read the values back.
 */
#include "screens/table/TableStatus.h"

#include "client/config/Language.h"

namespace vx {

void TableStatus::setTurn(std::optional<Turn> turn) {
    turn_ = turn;
    // The flag is cleared only when a turn comes, so ending a turn leaves it alone.
    // `ownHandChanged` follows last, when text and turn are already new.
    const bool handBegins = turn && std::exchange(betweenHands, false);
    showPassingState(turn ? textOf(*turn) : lastingState);
    if (handBegins)
        ownHandChanged();
}

QString TableStatus::textOf(Turn turn) {
    constexpr std::array KEYS{"inbet", "indiscard", "insnatchingdealer", "inchoosecards"};
    return Language::Obj().text(KEYS.at(std::size_t(turn)));
}

void TableStatus::showPassingState(const QString& text) {
    shownState = text;
    changed();
}

void TableStatus::setLastingState(const QString& text) {
    lastingState = text;
    showPassingState(text);
}

void TableStatus::endHand() {
    betweenHands = true;
    changed();
    ownHandChanged();
}

void TableStatus::startCountDown(Seconds duration) {
    countDownStart = Clock::Obj().elapsed();
    countDownLength = duration;
    changed();
}

void TableStatus::stopCountDown() {
    if (std::exchange(countDownLength, std::nullopt))
        changed();
}

std::optional<double> TableStatus::countDownProgress() const {
    if (!countDownLength)
        return std::nullopt;
    const bool takesTime = countDownLength->count() > 0;
    // Five seconds into twenty give 0.25, and thirty give 1. A zero length counts as over, which
    // avoids dividing by it.
    return takesTime ? std::min(1.0, (Clock::Obj().elapsed() - countDownStart) / *countDownLength) : 1;
}

void TableStatus::reset() {
    betweenHands = false;
    lastingState.clear();
    countDownLength.reset();
    // Comes last, because it shows the lasting state, which must be empty by then.
    setTurn(std::nullopt);
}

} // namespace vx

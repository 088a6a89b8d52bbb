/*
 * Keeps the chosen places in order of choice and derives both lists of codes from them.
 */
#include "screens/niuniu/CardChoice.h"

#include "client/model/Card.h"

#include <algorithm>

namespace vx {

bool CardChoice::isChosen(int place) const {
    return std::ranges::find(chosen, place) != chosen.end();
}

void CardChoice::toggle(int place) {
    if (std::erase(chosen, place) > 0)
        return;
    if (std::ssize(chosen) == MAX_SELECT_COUNT)
        chosen.pop_back();
    chosen.push_back(place);
}

// Tries places 0 1 2 first, then 0 1 3 and so on. Values that add up to 20 pass, as 20 % 10 is 0.
// With two such trios, repeated calls swap between them.
void CardChoice::takeHint() {
    const int count = int(codes_.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            for (int k = j + 1; k < count; ++k) {
                const bool makesNiu = Card::getCardValuesCount(std::array{codes_[i], codes_[j], codes_[k]}) % 10 == 0;
                if (makesNiu && !(isChosen(i) && isChosen(j) && isChosen(k))) {
                    chosen = {i, j, k};
                    return;
                }
            }
        }
    }
}

std::vector<int> CardChoice::chosenCodes() const {
    std::vector<int> three;
    // Places must lie within codes_: toggle does not check them, and at() throws here.
    for (const int place : chosen)
        three.push_back(codes_.at(place));
    return three;
}

std::vector<int> CardChoice::otherCodes() const {
    std::vector<int> others;
    for (int place = 0; place < std::ssize(codes_); ++place) {
        if (!isChosen(place))
            others.push_back(codes_[place]);
    }
    return others;
}

} // namespace vx

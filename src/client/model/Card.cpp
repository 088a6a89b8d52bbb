/*
 * Words cards for the player and scores a Niuniu hand already split into three and two. Both
 * groups are summed by points, where a face-down card adds 0, and only the last digit of each sum
 * matters.
 */
#include "client/model/Card.h"

#include "client/config/Language.h"

namespace vx {

namespace {

QString rankText(int rank) {
    switch (rank) {
    case Card::ACE:
        return "A";
    case Card::JACK:
        return "J";
    case Card::QUEEN:
        return "Q";
    case Card::KING:
        return "K";
    default:
        return numberText(rank);
    }
}

} // namespace

QString Card::GetReadableString(const Language& language) const {
    static constexpr std::array SUIT_KEYS{"diamond", "club", "heart", "spade"};
    // Also guards the array below: a valid suit is 1 to 4, which gives index 0 to 3.
    if (!isValid())
        return "undefined";
    return language.text(SUIT_KEYS[int(suit()) - int(Suit::Diamond)]) + ' ' + rankText(rank());
}

int Card::getCardValuesCount(std::span<const int> codes) {
    int sum = 0;
    for (const int code : codes)
        sum += Card(code).points();
    return sum;
}

int Card::getNiuValue(const Hand& hand) {
    const bool splitThreeAndTwo = hand.size() == 2 && hand[0].size() == 3 && hand[1].size() == 2;
    // Cards 110, 205 and 305 make 10 + 5 + 5 = 20 and pass; 103 and 204 then give 7. A pair worth
    // 20 leaves 0, which counts as NIUNIU. The groups are summed only once the split is known to
    // fit.
    if (!splitThreeAndTwo || getCardValuesCount(hand[0]) % 10 != 0)
        return NO_NIU;
    const int remainder = getCardValuesCount(hand[1]) % 10;
    return remainder == 0 ? NIUNIU : remainder;
}

QString Card::getNiuValueStr(const Hand& hand, const Language& language) {
    const int value = getNiuValue(hand);
    const QString key = value == NO_NIU ? "noniu" : value == NIUNIU ? "niuniu" : "niu" + numberText(value);
    return language.text(key, LetterCase::Upper);
}

} // namespace vx

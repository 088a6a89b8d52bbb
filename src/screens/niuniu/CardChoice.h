#pragma once

#include <vector>

namespace vx {

/// Which of the cards on the player's bar he has chosen to make the niu. Cards are named by their places, from the
/// left.
class CardChoice {
public:
    static constexpr int MAX_SELECT_COUNT = 3;
    static constexpr int HAND_SIZE = 5;

    explicit CardChoice(std::vector<int> codes = {}) : codes_(std::move(codes)) {}

    const std::vector<int>& codes() const { return codes_; }
    bool isChosen(int place) const;

    /// Chooses the card, or puts it back. A fourth card takes the place of the one chosen last.
    void toggle(int place);
    /// Chooses the first three cards that make a multiple of ten and are not the present choice. Without such cards the
    /// choice stays.
    void takeHint();

    /// In the order in which they were chosen.
    std::vector<int> chosenCodes() const;
    /// From left to right.
    std::vector<int> otherCodes() const;

private:
    std::vector<int> codes_;
    std::vector<int> chosen;
};

} // namespace vx

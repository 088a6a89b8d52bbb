#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Numbers.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The picture of one chip.
class SVChip : public UIImage {
public:
    explicit SVChip(Cents denomination);

    const Cents value;
};

/// A player's bets of one round, or his winnings on their way: a pile of chips with the amount beside it. Its origin is
/// the top left corner of the bottom chip.
class SVChipStack : public UIHolder {
public:
    SVChipStack();
    explicit SVChipStack(UISettings settings) : UIHolder(std::move(settings)) {}

    void append(double amount);
    double amount() const { return total.amount(); }
    /// Empties the stack, also in mid-flight, and brings it home.
    void cleanup();

    /// Where the stack rests: at first, where the layout has it.
    QPointF home() const { return home_; }
    void setHome(QPointF place);

    /// Sends what lies here to a point of the parent's space, labelled with the amount if that is above 0. A bet placed
    /// meanwhile starts a new stack. An empty stack is done at once.
    void PlayChipsToPot(QPointF target, double amount, Callback<> done);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void draw();
    void writeAmount(double amount);

    Part<UIImage> chipAmountPlate;
    Part<UILabel> chipAmountLabel;
    std::shared_ptr<Sprite> chips;
    Cents total;
    QPointF home_;
    Callback<> flightDone;
    Lifetime flight;
};

} // namespace vx

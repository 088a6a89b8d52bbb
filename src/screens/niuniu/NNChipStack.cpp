/*
 * Shows a bet as currency text in a label that ignores touches and stays hidden until a
 * non-negative amount, zero included, arrives.
 */
#include "screens/niuniu/NNChipStack.h"

#include "engine/base/Globalization.h"

namespace vx {

void NNChipStack::built() {
    setTouchable(false);
    cleanup();
}

void NNChipStack::setAmount(const QString& currencySymbol, double amount) {
    if (amount >= 0) {
        setText(currencySymbol + Globalization::formatCurrency(amount));
        setVisible(true);
    }
}

void NNChipStack::cleanup() {
    setVisible(false);
    setText({});
}

} // namespace vx

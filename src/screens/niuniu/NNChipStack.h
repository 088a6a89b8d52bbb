#pragma once

#include "engine/layout/UILabel.h"

namespace vx {

/// The bet beside a seat. Its origin is its middle. It starts hidden.
class NNChipStack : public UILabel {
public:
    using UILabel::UILabel;

    /// Shows the label. A negative amount changes nothing that is seen.
    void setAmount(const QString& currencySymbol, double amount);
    void cleanup();

private:
    void built() override;
};

} // namespace vx

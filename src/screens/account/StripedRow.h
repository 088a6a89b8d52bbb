#pragma once

#include "client/widgets/UITableRow.h"
#include "engine/layout/UIImage.h"

namespace vx {

/// A grid's row on one of two alternating backgrounds. Its layout includes `row-stripes`.
class StripedRow : public UITableRow {
public:
    using UITableRow::UITableRow;

    void setBackgroundVisible(bool isOdd) override {
        rowBackgroundOdd->setVisible(isOdd);
        rowBackgroundEven->setVisible(!isOdd);
    }
    void reset() override { setBackgroundVisible(true); }

protected:
    void declareParts(PartBinder& parts) override {
        parts.bind("rowBackgroundOdd", rowBackgroundOdd);
        parts.bind("rowBackgroundEven", rowBackgroundEven);
    }
    void built() override { setBackgrounds({rowBackgroundOdd, rowBackgroundEven}); }

    /// Shows the other background, as a row does while it is pressed.
    void swapBackgrounds() { setBackgroundVisible(!rowBackgroundOdd->visible()); }
    void setStripeWidth(double width) {
        rowBackgroundOdd->setWidth(width);
        rowBackgroundEven->setWidth(width);
    }
    void hideStripes() {
        rowBackgroundOdd->setVisible(false);
        rowBackgroundEven->setVisible(false);
    }

private:
    Part<UIImage> rowBackgroundOdd;
    Part<UIImage> rowBackgroundEven;
};

} // namespace vx

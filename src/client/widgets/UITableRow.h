#pragma once

#include "engine/layout/UIHolder.h"

namespace vx {

/// The base of a `UITableGrid`'s rows. A row is built from its own layout, says in `built` which of its parts are texts
/// and which are backgrounds, and has a `loadFrom` for its kind of record. The grid shows the parts, not the row.
class UITableRow : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// The row's number on its page, from 1.
    int rowIndex() const { return rowIndex_; }
    void setRowIndex(int index) { rowIndex_ = index; }

    /// The size that the row had when it was built, whatever it shows later.
    double rowWidth() const { return builtSize.width(); }
    virtual double rowHeight() const { return builtSize.height(); }

    /// Moves the parts into the layers, each to its home position plus the offset.
    virtual void addToLayers(DisplayObjectContainer& textLayer, DisplayObjectContainer& backgroundLayer,
                             QPointF offset);

    /// A row that can be tapped sends this signal with itself.
    virtual void registerRowClickTap(Signal<UITableRow&>& /*rowClickTap*/) {}
    /// False for the first row, true for the second, and so on.
    virtual void setBackgroundVisible(bool /*visible*/) {}
    /// The grid is about to fill a released row again.
    virtual void reset() {}

protected:
    /// The place that a part has when it is handed to one of these becomes its home position.
    void setTexts(const Children& parts);
    void setBackgrounds(const Children& parts);
    void addText(const std::shared_ptr<DisplayObject>& part);
    void removeText(const DisplayObject& part);

    void applyLayout() override;

private:
    struct PlacedPart {
        std::shared_ptr<DisplayObject> object;
        QPointF home;
    };

    std::vector<PlacedPart> texts;
    std::vector<PlacedPart> backgrounds;
    QSizeF builtSize{0, 0};
    int rowIndex_ = 0;
};

} // namespace vx

#pragma once

#include "engine/display/Sprite.h"
#include "engine/layout/PartBinder.h"

namespace vx {

class Quad;

/// The base of every view built from a layout. A view names its skin parts in `declareParts` and wires them in `built`;
/// an override of either calls its base's, if that is a view of the client's. A plain holder shows only its parts.
class UIHolder : public Sprite {
public:
    explicit UIHolder(UISettings settings = {}) : settings_(std::move(settings)) {}

    /// Lets the view, and none of its children, be hit in a rectangle of this size around its middle.
    void setHitArea(double width, double height, bool addDebugQuad = false);
    DisplayObject* hitTest(QPointF point) override;

    /// The size that the layout gives the view, whatever it shows.
    QSizeF layoutSize() const;

protected:
    const UISettings& settings() const { return settings_; }
    const QStringList& skinPartNames() const { return partNames; }

    virtual void declareParts(PartBinder& /*parts*/) {}
    /// Builds what the view shows besides its parts.
    virtual void setupView() {}
    /// The view is whole and placed.
    virtual void built() {}

    void build() override;
    /// Binds the parts, sets up the rest and places the view.
    virtual void applyLayout();

private:
    UISettings settings_;
    QStringList partNames;
    std::optional<QRectF> hitArea;
    std::shared_ptr<Quad> debugQuad;
};

} // namespace vx

/*
 * Gives the display tests a shared stage and helpers that fill it, encode pictures, read back
 * drawn pixels and tap on it.
 */
#pragma once

#include "engine/display/Painter.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "support/EngineTest.h"

#include <QBuffer>

namespace vx {

inline constexpr Rgb RED = 0xFF0000;
inline constexpr Rgb GREEN = 0x00FF00;
inline constexpr Rgb BLUE = 0x0000FF;

/// A black stage of 200 by 200.
class DisplayTest : public EngineTest {
protected:
    // The quad's own coordinates start at 0, 0; the place's corner becomes its position. The
    // parent keeps it, so the result may be ignored.
    static std::shared_ptr<Quad> addQuad(DisplayObjectContainer& parent, QRectF place, Rgb color = WHITE) {
        auto quad = parent.add<Quad>(place.width(), place.height(), color);
        quad->setPosition(place.topLeft());
        return quad;
    }

    static QImage filled(int width, int height, Rgb color) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(toQColor(color));
        return image;
    }

    static QByteArray toPng(const QImage& image) {
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    // Draws the whole stage anew on each call, then removes the alpha so that the result compares
    // with plain colours such as 0xFF0000.
    Rgb colorAt(int x, int y) const { return snapshot(*stage).pixel(x, y) & WHITE; }

    void tap(QPointF point) const {
        stage->pointerDown(point);
        stage->pointerUp(point);
    }

    // Fixtures derived from this one may use the stage in their members' initialisers, as a base
    // class is constructed first.
    std::shared_ptr<Stage> stage = make<Stage>(QSize(200, 200));
};

} // namespace vx

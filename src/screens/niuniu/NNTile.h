#pragma once

#include "client/model/Card.h"
#include "engine/layout/UIImage.h"
#include "screens/table/Landing.h"

namespace vx {

/// The picture of one playing card. It knows where it rests, but not whether it is chosen. The arithmetic is `Card`'s.
class NNTile : public UIImage {
public:
    explicit NNTile(int value = Card::FACE_DOWN);

    /// A touchable card that rests at (0, 0) at its natural size. Give it back with `Dispose`.
    static std::shared_ptr<NNTile> Get(int value);
    /// Stops the card, takes it off the display and keeps it for the next user. Null does nothing.
    static void Dispose(const std::shared_ptr<NNTile>& tile);
    static TexturePtr backFaceTexture();

    int value() const { return value_; }
    /// A code that is no card's shows the back.
    void setValue(int value);

    QPointF origin() const { return origin_; }
    /// Says where and how large the card rests, and puts it there.
    void setTileBarPosition(QPointF origin, double originScale = 1);
    /// Stops the card and puts it where it rests.
    void reset();
    /// The card is being dealt, after the delay: it falls into where it rests.
    void land(Seconds delay) { landing.start(*this, delay); }
    bool hasLanded() const { return landing.isOver(); }

private:
    int value_ = Card::FACE_DOWN;
    QPointF origin_;
    double originScale_ = 1;
    Landing landing;
};

} // namespace vx

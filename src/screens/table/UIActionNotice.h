#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The one line in the middle of a table that tells what is going on, on a plate that fits it. It starts hidden.
/// Its layout centres the plate `bg` and a wide field with centred text on the origin.
class UIActionNotice : public UILabel {
public:
    using UILabel::UILabel;

    void setText(const QString& text) override;
    void show(const QString& text);
    void hide() { setVisible(false); }

protected:
    void declareParts(PartBinder& parts) override { parts.bind("bg", bg); }
    void built() override;

private:
    Part<UIImage> bg;
};

} // namespace vx

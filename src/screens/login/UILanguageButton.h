#pragma once

#include "client/config/Language.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

namespace vx {

/// A language's flag: ringed while that language is the current one, shaded otherwise.
class UILanguageButton : public VxButton {
public:
    UILanguageButton(UISettings settings, LangId id) : VxButton(std::move(settings)), id(id) {}

    LangId langId() const { return id; }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    // The frames are flags, so a press must not change them.
    void mouseDownTouchBeganHandler() override {}
    void mouseUpTouchEndedHandler() override {}

    Part<UIImage> shade;
    Part<UIImage> highlight;
    LangId id;
};

} // namespace vx

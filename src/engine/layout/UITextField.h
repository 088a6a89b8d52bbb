#pragma once

#include "engine/display/TextField.h"
#include "engine/layout/UISettings.h"

namespace vx {

class UITextField;

/// Gives a field its text shadow.
using TextFilterFactory = std::function<void(UITextField&)>;

/// A text field sized, styled and placed by a layout node. It shrinks its text to fit.
class UITextField : public TextField {
public:
    using TextField::TextField;
    /// Throws when there is no text field in or below the node.
    explicit UITextField(const UISettings& settings);

    /// For a view that is itself placed by the text node.
    static std::shared_ptr<UITextField> makeAtOrigin(const UISettings& settings);

    /// An empty factory takes the shadow away.
    void setTfFilterFactory(const TextFilterFactory& factory);

    /// Changes the font unless the name is empty or the layout insists on its own. True when it did.
    bool RequestChangeFont(const QString& fontName);

private:
    bool keepsFont = false;
    bool refusesShadow = false;
};

} // namespace vx

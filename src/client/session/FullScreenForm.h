#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/FormKeys.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// A form that takes the place of the screens and menus while it is open. Its layout includes `full-screen-form`: the
/// backdrop covers the stage, the close button keeps to the corner and all else to the middle.
class FullScreenForm : public UIHolder, public FormKeys {
public:
    /// Takes the form off the display and brings the screens back. It does nothing to a form that is not shown.
    void Close();

protected:
    FullScreenForm(const QString& layout, QString titleKey);

    void declareParts(PartBinder& parts) override;
    void built() override;

    void showFullScreen();
    /// The form has just left the display.
    virtual void closed() {}

    /// Builds a label that only ever shows the text of one key.
    static void showCaption(PartBinder& parts, const QString& name, const QString& key);

private:
    Part<UIBackgroundImage> bg;
    Part<UILabel> titleLabel;
    Part<VxButton> closeButton;
    QString titleKey;
};

} // namespace vx

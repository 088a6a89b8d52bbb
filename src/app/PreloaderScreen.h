#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The loading screen: the logos, a spinner and a status line. The host decides what the line says.
class PreloaderScreen : public UIHolder {
public:
    PreloaderScreen();

    void changeLoadingText(const QString& text) { loadingText->setText(text); }

    /// Stops the spinner and leaves the display. Later status texts do no harm.
    void dispose();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void turnSpinner();

    Part<UIImage> background;
    Part<UILabel> loadingText;
    Part<UIImageClip> loading;
    Part<UIImage> tamberloLogo;
    Part<UIImage> zrLogo;
    Lifetime spinning;
};

} // namespace vx

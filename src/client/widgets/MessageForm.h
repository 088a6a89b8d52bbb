#pragma once

#include "client/widgets/ModalForm.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

namespace vx {

/// The device's font can draw whatever a server sends; the game's suits the client's own texts.
enum class MessageFont { Device, Game };

/// What alerts and confirmations share: a panel with a message and an OK button. The message is never read as markup.
class MessageForm : public ModalForm {
public:
    Part<UIImage> popupBg;
    Part<UILabel> descLabel;
    Part<VxButton> okButton;

    void applyFont(MessageFont font);

protected:
    static constexpr double DARKNESS = 0.5;

    using ModalForm::ModalForm;

    void declareParts(PartBinder& parts) override;
    void built() override;

    static void labelButton(VxButton& button, const QString& textKey);

    /// Makes room for a message that is taller than its label. One too tall for the stage shrinks instead.
    void growToFitMessage();
    void growBy(double growth);
};

} // namespace vx

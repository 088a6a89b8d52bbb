#pragma once

#include "client/widgets/MessageForm.h"

namespace vx {

class ConfirmationForm;

struct ConfirmationOptions {
    /// Either runs while the form is still shown. Its function may take the form or nothing.
    Callback<ConfirmationForm&> onOk{};
    Callback<ConfirmationForm&> onCancel{};
    MessageFont font = MessageFont::Device;
    /// Null means the top layer.
    DisplayObjectContainer* parent = nullptr;
};

/// A question with OK and Cancel. It shows itself when it is made, usually by `Helpers::PopUpConfirmation`, and keeps
/// its size whatever the length of its message.
class ConfirmationForm : public MessageForm {
public:
    explicit ConfirmationForm(QString message, ConfirmationOptions options = {});

    Part<VxButton> cancelButton;

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

private:
    void answer(const Callback<ConfirmationForm&>& callback);

    QString message;
    ConfirmationOptions options;
};

} // namespace vx

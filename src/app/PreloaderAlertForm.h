#pragma once

#include "client/widgets/MessageForm.h"

namespace vx {

/// The host's alert: a newer version is required, or the client cannot start. It shows itself when it is made, and the
/// player cannot dismiss it: every tap on its button runs the callback again.
class PreloaderAlertForm : public MessageForm {
public:
    PreloaderAlertForm(QString message, DisplayObjectContainer& container, Callback<> onClose);

    /// Opens an alert in place of the one that is still open, if any.
    static std::shared_ptr<PreloaderAlertForm>
    getUpdateAlertForm(const QString& message, DisplayObjectContainer& container, Callback<> onClose);

    Callback<> onCloseCallback;

private:
    void built() override;

    QString message;
    DisplayObjectContainer* container;
};

} // namespace vx

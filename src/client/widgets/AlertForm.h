#pragma once

#include "client/widgets/MessageForm.h"

namespace vx {

struct AlertOptions {
    /// Runs after OK has closed the alert, and not when code closes it.
    Callback<> onClose{};
    MessageFont font = MessageFont::Device;
    /// Null means the top layer.
    DisplayObjectContainer* parent = nullptr;
    /// For news of the device rather than of the session: `CloseAll` leaves the alert open for the player to read.
    bool staysUntilRead = false;
};

/// A message with an OK button. It shows itself when it is made, usually by `Helpers::PopUpAlert`.
class AlertForm : public MessageForm {
public:
    explicit AlertForm(QString message, AlertOptions options = {});

    /// Closes every open alert, first to last, but those that stay until read. Confirmations stay.
    static void CloseAll();
    /// The open alerts, the oldest first.
    static std::vector<std::shared_ptr<AlertForm>> openAlerts();

    Callback<> onCloseCallback;

    /// Puts a spinner in place of the OK button until the alert is closed, which then only code can do.
    void showSpinner();

    /// Makes the panel this large, with the button at its bottom and all the rest for the message, shrunk to fit.
    void resizePanel(QSizeF size);

    /// Fits the alert to a message that was set after it opened.
    void Reposition();

    void Close() override;

protected:
    void built() override;

private:
    QString message;
    AlertOptions options;
};

} // namespace vx

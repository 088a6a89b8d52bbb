/*
 * Adds a Cancel button to the message form and sends both buttons through `answer`, which runs the
 * chosen callback and then closes the form. `built` fills and connects the parts before it shows
 * the form.
 */
#include "client/widgets/ConfirmationForm.h"

#include "client/widgets/ViewSettings.h"

#include <QScopeGuard>

namespace vx {

ConfirmationForm::ConfirmationForm(QString message, ConfirmationOptions options)
    : MessageForm(viewSettings("preloader/TMobileConfirmationFormNiuniu")),
      message(std::move(message)),
      options(std::move(options)) {}

void ConfirmationForm::declareParts(PartBinder& parts) {
    MessageForm::declareParts(parts);
    parts.bind("cancelButton", cancelButton);
}

void ConfirmationForm::built() {
    MessageForm::built();
    setName("ConfirmationForm");
    applyFont(options.font);
    descLabel->setText(message);
    labelButton(*cancelButton, "cancel");
    okButton->clickTap.connect(lifetime(), [this] { answer(options.onOk); });
    cancelButton->clickTap.connect(lifetime(), [this] { answer(options.onCancel); });
    // A key fires its button's `clickTap`, so Escape and Enter also end in `answer`.
    closeWith(*cancelButton);
    enterWith(*okButton);
    showModal(DARKNESS, options.parent);
}

void ConfirmationForm::answer(const Callback<ConfirmationForm&>& callback) {
    // Even a callback that fails must not leave the question open to be answered a second time.
    const auto closing = qScopeGuard([this] { Close(); });
    // Runs before the guard closes the form, so the callback can still read it as shown.
    callback(*this);
}

} // namespace vx

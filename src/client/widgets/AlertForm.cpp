/*
 * Shows a message with an OK button and keeps a run-wide list of the open alerts. `built` fills,
 * shows and registers the alert, and `Close` takes it off the list again, which `CloseAll` and
 * `openAlerts` rely on.
 */
#include "client/widgets/AlertForm.h"

#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

struct OpenAlerts {
    std::vector<std::shared_ptr<AlertForm>> list;
};

} // namespace

AlertForm::AlertForm(QString message, AlertOptions options)
    : MessageForm(viewSettings("preloader/TMobileAlertFormNiuniu")),
      onCloseCallback(options.onClose),
      message(std::move(message)),
      options(std::move(options)) {}

void AlertForm::built() {
    MessageForm::built();
    setName("Alert");
    applyFont(options.font);
    descLabel->setText(message);
    growToFitMessage();
    okButton->clickTap.connect(lifetime(), [this] {
        // The callback comes after the close, so an alert that it opens does not lie under this
        // one.
        Close();
        onCloseCallback();
    });
    closeWith(*okButton);
    enterWith(*okButton);
    showModal(DARKNESS, options.parent);
    Runtime::get<OpenAlerts>().list.push_back(shared(this));
}

std::vector<std::shared_ptr<AlertForm>> AlertForm::openAlerts() {
    return Runtime::get<OpenAlerts>().list;
}

void AlertForm::CloseAll() {
    // Walks a copy, since `Close` erases from the list itself; the copy also keeps the alerts
    // alive meanwhile.
    for (const auto& alert : openAlerts()) {
        if (!alert->options.staysUntilRead)
            alert->Close();
    }
}

void AlertForm::Close() {
    MessageForm::Close();
    std::erase(Runtime::get<OpenAlerts>().list, shared(this));
}

void AlertForm::showSpinner() {
    // A hidden button means that the spinner is already up, so a second call adds none.
    if (isClosed() || !okButton->visible())
        return;
    okButton->setVisible(false);
    LoadingAnimation::showOver(*okButton, LoadingAnimation::BUTTON_SCALE, whileOpen());
}

void AlertForm::resizePanel(QSizeF size) {
    const double widening = size.width() - popupBg->width();
    popupBg->setWidth(size.width());
    descLabel->setTextWidth(descLabel->textField()->width() + widening);
    // Half the widening keeps the button centred: from 400 to 500 wide, the text gains 100 and the
    // button moves by 50.
    okButton->setX(okButton->x() + widening / 2);
    growBy(size.height() - popupBg->height());
    adjustDarkLayer();
}

void AlertForm::Reposition() {
    if (isClosed())
        return;
    growToFitMessage();
    adjustDarkLayer();
}

} // namespace vx

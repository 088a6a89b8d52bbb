/*
 * Builds a modal one-button alert on the container it is given. getUpdateAlertForm closes the
 * alert that is still installed in the Runtime before it installs the next, so that two do not
 * stack.
 */
#include "app/PreloaderAlertForm.h"

#include "client/widgets/ViewSettings.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

constexpr double UPDATE_DARKNESS = 0.85;

} // namespace

PreloaderAlertForm::PreloaderAlertForm(QString message, DisplayObjectContainer& container, Callback<> onClose)
    : MessageForm(viewSettings("preloader/TMobileAlertFormNiuniu")),
      onCloseCallback(std::move(onClose)),
      message(std::move(message)),
      container(&container) {}

std::shared_ptr<PreloaderAlertForm>
PreloaderAlertForm::getUpdateAlertForm(const QString& message, DisplayObjectContainer& container, Callback<> onClose) {
    if (auto* previous = Runtime::find<PreloaderAlertForm>())
        previous->Close();
    return shared(&Runtime::install<PreloaderAlertForm>(message, container, std::move(onClose)));
}

void PreloaderAlertForm::built() {
    MessageForm::built();
    setName("Alert");
    applyFont(MessageFont::Device);
    // The font and the text are both set before the form grows, since the room a message needs
    // depends on them.
    descLabel->setText(message);
    growToFitMessage();
    okButton->setHasClickTapSound(false);
    okButton->clickTap.connect(lifetime(), [this] { onCloseCallback(); });
    enterWith(*okButton);
    showModal(UPDATE_DARKNESS, container);
}

} // namespace vx

/*
 * Fills a modal form with the localized invitation and puts the finished message on the clipboard
 * when the OK button is tapped. Opening turns the lobby's news animation off and closing turns it
 * on again, so the two calls must stay paired. Copying leaves the form open, with a label to
 * confirm it.
 */
#include "screens/account/ShareForm.h"

#include "client/config/Deployment.h"
#include "client/config/Language.h"
#include "client/session/ILobby.h"
#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Text.h"
#include "engine/platform/Clipboard.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.7;

} // namespace

ShareForm::ShareForm() : ModalForm(viewSettings("lobby_common/UIShareForm")) {}

void ShareForm::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("title", title);
    parts.show<UIImage>("shareIcon");
    parts.bind("msg", msg);
    parts.bind("copiedLabel", copiedLabel);
    parts.bind("OKButton", OKButton);
    parts.bind("closeButton", closeButton);
}

void ShareForm::built() {
    const Language& language = Language::Obj();
    Helpers::widenWithStage(*this, *bg, *closeButton);
    title->setText(language.text("shareformtitle", LetterCase::Upper));
    msg->setText(language.text("shareformmsg"));
    copiedLabel->setText(language.text("sharecopied"));
    OKButton->setText(language.text("sharefriends"));
    OKButton->clickTap.connect(lifetime(), [this] { share(); });
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);
}

void ShareForm::show() {
    // The same form may be opened again after a copy, so the earlier confirmation is hidden first.
    copiedLabel->setVisible(false);
    showModal(DARKNESS);
    Runtime::get<ILobby>().animateNewsIfVisible(false);
}

void ShareForm::Close() {
    // This is tested before the base class closes the form; afterwards it would already count as
    // closed and the news would stay still.
    if (!isClosed())
        Runtime::get<ILobby>().animateNewsIfVisible(true);
    ModalForm::Close();
}

void ShareForm::share() {
    const Language& language = Language::Obj();
    const QStringList& links = Deployment::Obj().shareLinks;
    // value() gives an empty string past the end of the list, so with a single link url2 is filled
    // with nothing.
    Clipboard::Obj().setText(
        language.text("sharetitle") + '\n' +
        fillPlaceholders(language.text("sharemsg"), {{"url1", links.value(0)}, {"url2", links.value(1)}}));
    copiedLabel->setVisible(true);
}

} // namespace vx

/*
 * Opens a table's alerts and questions and keeps weak references to them, so that `dismissAll` can
 * close those still open without keeping closed ones alive.
 */
#include "screens/table/TableDialogs.h"

#include "client/config/Language.h"
#include "client/widgets/Helpers.h"

namespace vx {

void TableDialogs::alert(const QString& textKey) {
    remember(Helpers::PopUpAlert(Language::Obj().text(textKey), {.font = MessageFont::Game, .parent = &screen}));
}

void TableDialogs::ask(Question question) {
    const Language& language = Language::Obj();
    const auto form = Helpers::PopUpConfirmation(language.text(question.text),
                                                 {.onOk = {answers, std::move(question.onOk)},
                                                  .font = MessageFont::Game,
                                                  .parent = question.place == Place::OnTable ? &screen : nullptr});
    // Without a text of its own the button keeps its default one.
    if (form && !question.okText.isEmpty())
        form->okButton->setText(language.text(question.okText, LetterCase::Upper));
    remember(form);
}

void TableDialogs::dismissAll() {
    // Ended before the forms close, so that closing one cannot run its `onOk`.
    answers.end();
    for (const auto& dialog : std::exchange(dialogs, {})) {
        if (const auto open = dialog.lock())
            open->Close();
    }
}

void TableDialogs::remember(const std::shared_ptr<ModalForm>& dialog) {
    // Forms that are gone are dropped at each new one, which keeps the list short.
    std::erase_if(dialogs, [](const auto& each) { return each.expired(); });
    dialogs.push_back(dialog);
}

} // namespace vx

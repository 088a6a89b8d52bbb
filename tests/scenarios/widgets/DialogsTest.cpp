/*
 * Checks how alerts, confirmations and the update alert take input, run their callbacks, close and
 * fit the stage. The fixture starts the client at the login screen, whose fields and buttons stand
 * for what lies below a dialog. Callbacks write to one shared list, so a test can compare both
 * which of them ran and in what order.
 */
#include "app/PreloaderAlertForm.h"
#include "client/widgets/Helpers.h"
#include "engine/render/RenderEngine.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public Scenario {
protected:
    Dialogs() {
        options.windowSize = {1280, 720};
        start();
    }

    static QRectF panel() { return find("popupBg").boundsIn(stage()); }
    static QRectF wholeStage() { return {QPointF(), stage().stageSize()}; }
    static QString lines(int count) { return QStringList(count, "A line").join('\n'); }

    QStringList calls;
};

TEST_F(Dialogs, AnAlertTakesTouchesAndTheKeyboardFromWhatLiesBelow) {
    // Typing leaves the focus in the name field, so the null focus further down shows that the
    // alert took it away.
    type("txtUsername", "ann");
    // An empty message opens no alert, and the caller gets a null pointer.
    EXPECT_EQ(Helpers::PopUpAlert(""), nullptr);
    Helpers::PopUpAlert("<b>Not markup</b>");

    EXPECT_EQ(textOf("descLabel"), "<b>Not markup</b>");
    EXPECT_EQ(panel().center(), wholeStage().center());
    EXPECT_EQ(find("darkLayer").boundsIn(stage()), wholeStage());
    EXPECT_FALSE(canTap("buttonZh"));
    EXPECT_EQ(stage().focus(), nullptr);

    tap("okButton");
    EXPECT_TRUE(canTap("buttonZh"));
}

TEST_F(Dialogs, OnlyOkRunsTheCloseCallbackAndCloseAllSparesConfirmations) {
    const auto note = [this](const QString& name) {
        // The callback also records which dialogs are open when it runs. "second over first
        // question" thus shows that the closing alert has already gone by then and that the others
        // remain.
        return Callback<>(lifetime, [this, name] { calls << name + " over " + dialogs().join(' '); });
    };
    Helpers::PopUpAlert("first", {.onClose = note("first")});
    Helpers::PopUpConfirmation("question");
    // The callback can also be set after the alert has opened, since it is looked up on closing.
    Helpers::PopUpAlert("second")->onCloseCallback = note("second");

    tap("okButton");
    // This closes "first" without running its callback, and leaves the confirmation open because
    // it is not an alert.
    AlertForm::CloseAll();
    EXPECT_THAT(calls, ElementsAre("second over first question"));
    EXPECT_THAT(dialogs(), ElementsAre("question"));
    EXPECT_THAT(AlertForm::openAlerts(), IsEmpty());
}

TEST_F(Dialogs, AConfirmationAnswersWhileStillShownAndClosesEvenIfThatFails) {
    // Unlike an alert's close callback, an answer runs before its form closes, so it can still
    // read the form. The cancel answer throws: the dialog must close all the same and the error
    // must be reported.
    const ConfirmationOptions answers{
        .onOk = {lifetime, [this](ConfirmationForm& form) { calls << (form.isClosed() ? "closed" : "shown"); }},
        .onCancel = {lifetime, [] { throw Error("cancelled"); }}};
    for (const char* button : {"okButton", "cancelButton"}) {
        Helpers::PopUpConfirmation("Sure?", answers);
        tap(button);
        EXPECT_THAT(dialogs(), IsEmpty());
    }
    EXPECT_THAT(calls, ElementsAre("shown"));
    EXPECT_THAT(takeFailures(), ElementsAre(hasText("cancelled")));
}

TEST_F(Dialogs, EscapeIsTheButtonThatClosesAndEnterTheOneThatSaysYes) {
    const Callback<> closed(lifetime, [this] { calls << "closed"; });
    // An alert has a single button, so all three keys close it and add three "closed" entries. A
    // confirmation tells them apart: Return gives "ok" and Escape gives "cancel".
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        Helpers::PopUpAlert("Note", {.onClose = closed});
        pressKey(key);
    }
    EXPECT_THAT(dialogs(), IsEmpty());

    const ConfirmationOptions answers{.onOk = {lifetime, [this] { calls << "ok"; }},
                                      .onCancel = {lifetime, [this] { calls << "cancel"; }}};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Helpers::PopUpConfirmation("Sure?", answers);
        pressKey(key);
        EXPECT_THAT(dialogs(), IsEmpty());
    }
    EXPECT_THAT(calls, ElementsAre("closed", "closed", "closed", "ok", "cancel"));
}

TEST_F(Dialogs, ADialogWithoutAButtonForAKeyKeepsItFromTheDialogsBelow) {
    const auto pressBoth = [this] {
        pressKey(Qt::Key_Escape);
        pressKey(Qt::Key_Return);
    };
    Helpers::PopUpConfirmation("Sure?", {.onCancel = {lifetime, [this] { calls << "cancel"; }}});
    // While its spinner shows, the alert has no button for either key. It must still swallow them,
    // or Escape would cancel the confirmation underneath.
    Helpers::PopUpAlert("Connecting")->showSpinner();
    pressBoth();
    EXPECT_THAT(dialogs(), ElementsAre("Sure?", "Connecting"));
    EXPECT_THAT(calls, IsEmpty());

    // The update cannot be declined, and Enter takes it.
    AlertForm::CloseAll();
    // Of the two keys, only Return has an effect here. It runs the callback once and leaves the
    // alert open.
    PreloaderAlertForm::getUpdateAlertForm("1.9", RenderEngine::Obj().root(), {lifetime, [this] { calls << "1.9"; }});
    pressBoth();
    EXPECT_THAT(dialogs(), ElementsAre("Sure?", "1.9"));
    EXPECT_THAT(calls, ElementsAre("1.9"));
}

TEST_F(Dialogs, AnAlertGrowsWithItsMessageButNeverOffTheStage) {
    Helpers::PopUpAlert(lines(1));
    const double usualHeight = panel().height();
    // The one-line alert gives the button's distance from the lower edge, which must stay the same
    // when the panel grows.
    const double belowButton = panel().bottom() - middleOf("okButton").y();

    // Eight lines still fit: the panel grows, the text field keeps 20 points beyond its text, and
    // the font is not reduced.
    const auto alert = Helpers::PopUpAlert(lines(8));
    EXPECT_GT(panel().height(), usualHeight);
    EXPECT_NEAR(alert->descLabel->textField()->height(), alert->descLabel->textHeight() + 20, 1);
    EXPECT_EQ(alert->descLabel->renderedFontSize(), alert->descLabel->fontSize());

    // Changing the text does not lay the alert out again, so Reposition() has to follow. With 500
    // lines the panel must stop at the edges of the stage.
    alert->descLabel->setText(lines(500));
    alert->Reposition();
    EXPECT_TRUE(wholeStage().contains(panel()));
    EXPECT_NEAR(panel().bottom() - middleOf("okButton").y(), belowButton, 0.01);
    EXPECT_EQ(find("darkLayer").boundsIn(stage()), wholeStage());
}

TEST_F(Dialogs, ABigAlertHasOneSizeWhateverItsMessage) {
    for (const int count : {1, 100}) {
        Helpers::PopUpBigAlert(lines(count));
        // Both sides are four fifths of the stage for 1 line as for 100, so a long message has to
        // fit above the button.
        EXPECT_EQ(panel().size(), wholeStage().size() * 0.8);
        EXPECT_NEAR(middleOf("okButton").x(), wholeStage().center().x(), 0.01);
        EXPECT_LT(find("descLabel").bounds().bottom(), find("okButton").y());
        tap("okButton");
    }
}

TEST_F(Dialogs, TheUpdateAlertStaysUntilANewerOneTakesItsPlace) {
    for (const char* message : {"1.8", "1.9"})
        PreloaderAlertForm::getUpdateAlertForm(message, RenderEngine::Obj().root(),
                                               {lifetime, [this, message] { calls << message; }});
    // OK runs the callback without closing the alert, so two taps give "1.9" twice. The alert for
    // "1.8" went when the newer one opened, and its callback never runs.
    tap("okButton");
    tap("okButton");
    EXPECT_THAT(calls, ElementsAre("1.9", "1.9"));
    EXPECT_THAT(dialogs(), ElementsAre("1.9"));
}

TEST_F(Dialogs, ADarkLayerCoversTheStageFromInsideAScaledViewThatReachesBeyondItsOrigin) {
    const auto view = stage().add<Sprite>();
    // The quad spans -40 to 100 across and -10 to 50 down. At scale 2 its lower right corner lies
    // 200 and 100 from the view's origin, so aligning it right and bottom puts the origin that far
    // from the stage's corner. An alignment by width and height alone would be off by 80 and 20.
    view->add<Quad>(140, 60)->setPosition(-40, -10);
    view->setScale(2);
    const auto layer = Helpers::addDarkLayer(*view, 0.6, HAlign::Right, VAlign::Bottom);
    EXPECT_EQ(view->position(), wholeStage().bottomRight() - QPointF(200, 100));
    EXPECT_EQ(layer->boundsIn(stage()), wholeStage());
}

} // namespace
} // namespace vx

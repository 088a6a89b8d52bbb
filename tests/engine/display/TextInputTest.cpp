/*
 * Puts two text inputs in a form on a test stage and drives them by taps, keys and edits, as a
 * player would. Their signals go into one list, from which a test reads the order of events across
 * both. What the player types passes the limits on characters and length, while the focus decides
 * which input gets the keys and when a native editor stands in for it.
 */
#include "engine/display/TextInput.h"

#include "DisplayTest.h"
#include "engine/display/NativeEditor.h"

namespace vx {
namespace {

using testing::ElementsAre;

struct RecordingEditor : NativeEditor {
    void show(TextInput& input) override { shown = input.text(); }
    void hide() override { shown.reset(); }

    std::optional<QString> shown;
};

class Typing : public DisplayTest {
protected:
    std::shared_ptr<TextInput> addInput(const QString& name, double y) {
        auto input = form->add<TextInput>(200, 40);
        input->setY(y);
        input->focusIn.connect(lifetime, [=, this] { heard << "in " + name; });
        input->focusOut.connect(lifetime, [=, this] { heard << "out " + name; });
        input->enter.connect(lifetime, [=, this] { heard << "enter " + name; });
        return input;
    }

    QStringList heard;
    std::shared_ptr<Sprite> form = stage->add<Sprite>();
    // This input is added first but lies lower, so the order of the children differs from the
    // order on screen. Both calls use the form, which has to be declared above them.
    std::shared_ptr<TextInput> password = addInput("password", 50);
    std::shared_ptr<TextInput> user = addInput("user", 0);
};

TEST_F(Typing, TheLimitsApplyToWhatThePlayerAdds) {
    // In "a-z^q" the ^ switches from allowing to excluding, so "pqrS" loses q, and S for being
    // outside a-z. With "ad" and a limit of 4 two places are left: "123" is cut to "12" and the d
    // stays. An emoji counts as one character although it takes two UTF-16 units. Text set by the
    // program is exempt, so "hello" may shrink to "hell" under "0-9" and 2.
    const struct {
        const char* restrict;
        int maxChars;
        const char* before;
        const char* typed;
        const char* result;
    } cases[] = {
        {"0-9.", 0, "", "1a2.5-", "12.5"}, {"^ <>", 0, "", "a <b>", "ab"},      {"a-z^q", 0, "", "pqrS", "pr"},
        {"a\\-z", 0, "", "a-mz", "a-z"},   {"", 4, "abcd", "abXcd", "abcd"},    {"", 4, "ad", "a123d", "a12d"},
        {"", 2, "", "😀😀😀", "😀😀"},     {"", 0, "", "one\r\ntwo", "onetwo"}, {"0-9", 2, "hello", "hell", "hell"},
    };
    for (const auto& each : cases) {
        user->setRestrict(each.restrict);
        user->setMaxChars(each.maxChars);
        user->setText(each.before);
        user->edit(each.typed);
        EXPECT_EQ(user->text(), each.result) << each.typed;
    }
}

TEST_F(Typing, TouchesTabAndEnterGoThroughTheForm) {
    tap({10, 10});
    stage->pressKey({Qt::Key_Tab});
    stage->pressKey({Qt::Key_Return});
    tap({10, 150});
    EXPECT_FALSE(stage->pressKey({Qt::Key_Return}));
    EXPECT_THAT(heard, ElementsAre("in user", "out user", "in password", "enter password", "out password"));

    addQuad(*stage, {0, 0, 200, 200});
    EXPECT_FALSE(stage->pressKey({Qt::Key_Tab})) << "a dialog covers the form";
}

TEST_F(Typing, KeysBubbleToTheStageAndCanBePrevented) {
    stage->keyDown.connect(lifetime, [](KeyEvent& event) { event.preventDefault(); });
    user->setFocus();
    // A prevented key counts as handled, but the input no longer emits enter for it.
    EXPECT_TRUE(stage->pressKey({Qt::Key_Return}));
    EXPECT_THAT(heard, ElementsAre("in user"));
}

TEST_F(Typing, AnInputThatGoesOutOfReachLosesTheFocus) {
    // The locking entry has to stay last: the loop undoes the other two, and the edit after it
    // needs the input still locked.
    const std::function<void()> takingAway[] = {[&] { form->setVisible(false); }, [&] { form->removeFromParent(); },
                                                [&] { user->setEditable(false); }};
    for (const auto& takeAway : takingAway) {
        stage->addChild(form);
        form->setVisible(true);
        user->setFocus();
        EXPECT_TRUE(user->hasFocus());
        takeAway();
        user->setFocus();
        EXPECT_EQ(stage->focus(), nullptr);
    }
    user->edit("locked");
    EXPECT_EQ(user->text(), "");
}

TEST_F(Typing, TheNativeEditorTakesOverWhileFocusedAndHearsOfCorrections) {
    RecordingEditor editor;
    stage->setNativeEditor(&editor);
    user->setRestrict("0-9");
    user->setText("1");

    user->setFocus();
    EXPECT_EQ(editor.shown, "1");
    EXPECT_TRUE(rasterize(*user, 1).image.isNull());
    user->edit("12");
    EXPECT_EQ(editor.shown, "1") << "an accepted edit is not written back";
    // The x is refused, so the editor holds a text that differs from the input's and has to be
    // shown the corrected one.
    user->edit("12x3");
    EXPECT_EQ(editor.shown, "123");

    user->clearFocus();
    EXPECT_EQ(editor.shown, std::nullopt);
    EXPECT_FALSE(rasterize(*user, 1).image.isNull());
}

TEST_F(Typing, APasswordShowsOnlyItsLength) {
    password->setDisplayAsPassword(true);
    password->setText("secret");
    const QImage first = rasterize(*password, 1).image;
    password->setText("WWWWWW");
    EXPECT_EQ(rasterize(*password, 1).image, first);
}

} // namespace
} // namespace vx

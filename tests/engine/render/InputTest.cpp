/*
 * Sends mouse, touch, key and input method events to a real window and checks what reaches the
 * display objects. The pointer tests record touches on one button as text, in stage coordinates.
 * The editor tests type into two fields, where the focused item of the window does the editing,
 * and compare its content with the field's text, focus and looks.
 */
#include "WindowFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/TextInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public WindowFixture {
protected:
    PointerTest() {
        // Hangs over the left edge of the stage on purpose: a click in the bar would hit it if the
        // bars were not dead.
        button->setPosition(-50, 100);
        button->touched.connect(lifetime, [this](const Touch& touch) {
            const char* phase = touch.phase == TouchPhase::Began   ? "began"
                                : touch.phase == TouchPhase::Moved ? "moved"
                                : touch.cancelled                  ? "cancelled"
                                                                   : "ended";
            if (touch.phase != TouchPhase::Hover)
                touches << QString("%1 %2,%3").arg(phase).arg(touch.position.x()).arg(touch.position.y());
        });
        // The stage is 400 by 300, so it is shown at double size with bars of 100 pixels left and
        // right. Window point 120,220 becomes (120 - 100) / 2 = 10 and 220 / 2 = 110.
        resize({1000, 600});
    }

    std::shared_ptr<Quad> button = root.add<Quad>(150, 50);
    QStringList touches;
};

TEST_F(PointerTest, TheMouseIsOneTouchInStageCoordinatesAndTheBarsAreDead) {
    // In the left bar. By the same sum it would be -25,110, which lies on the button.
    click({50, 220});
    QTest::mouseClick(&native, Qt::RightButton, {}, {120, 220});
    EXPECT_THAT(touches, IsEmpty());

    QTest::mousePress(&native, Qt::LeftButton, {}, {120, 220});
    // Becomes -20,10, which is above the button. The touch still belongs to the object on which it
    // began.
    QTest::mouseMove(&native, {60, 20});
    QTest::mouseRelease(&native, Qt::LeftButton, {}, {60, 20});
    EXPECT_THAT(touches, ElementsAre("began 10,110", "moved -20,10", "ended -20,10"));

    touches.clear();
    // The second press of a double click must count as a touch of its own, or fast tapping would
    // lose every other tap.
    QTest::mouseDClick(&native, Qt::LeftButton, {}, {120, 220});
    EXPECT_THAT(touches, ElementsAre("began 10,110", "ended 10,110", "began 10,110", "ended 10,110"));
}

TEST_F(PointerTest, ASecondFingerIsIgnored) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each call makes a sequence that sends its event when it is destroyed at the end of the
    // statement, so every line below is one event.
    const auto fingers = [&] { return QTest::touchEvent(&native, screen.get()); };
    fingers().press(1, {120, 220});
    // The second finger lands on the button too, at 50,120, so it is not ignored for missing it.
    fingers().stationary(1).press(2, {200, 240});
    fingers().stationary(1).release(2, {200, 240});
    fingers().move(1, {140, 220});
    fingers().release(1, {140, 220});
    EXPECT_THAT(touches, ElementsAre("began 10,110", "moved 20,110", "ended 20,110"));
}

TEST_F(PointerTest, TheCursorFollowsTheObjectUnlessAHandIsAskedFor) {
    button->setCursor(Cursor::Hand);
    QTest::mouseMove(&native, {131, 223});
    EXPECT_EQ(native.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&native, {500, 20});
    EXPECT_EQ(native.cursor().shape(), Qt::ArrowCursor);

    // The pointer is still away from the button, so the hand comes from this request alone.
    ChangeMouseCursorButton();
    EXPECT_EQ(native.cursor().shape(), Qt::PointingHandCursor);
    ChangeMouseCursorArrow();
    EXPECT_EQ(native.cursor().shape(), Qt::ArrowCursor);
}

class TextEditorTest : public WindowFixture {
protected:
    std::shared_ptr<TextInput> addInput(double y) {
        const auto input = root.add<TextInput>(200, 40);
        input->setPosition(50, y);
        input->setFormat({.size = 20, .color = WHITE, .hAlign = HAlign::Left});
        return input;
    }

    void type(std::string_view text) {
        for (const char letter : text)
            QTest::keyClick(&native, letter);
    }

    /// The rectangle around what is bright in the window.
    QRect ink() {
        // Grabs the whole window, so the editor laid over a field counts as well as the field's
        // own drawing.
        const QImage picture = window.grab();
        QRect area;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                area |= qGray(picture.pixel(x, y)) > 128 ? QRect(x, y, 1, 1) : QRect();
        }
        return area;
    }

    std::shared_ptr<TextInput> name = addInput(20);
    std::shared_ptr<TextInput> password = addInput(100);
};

TEST_F(TextEditorTest, ALoginIsTypedWithTabAndEnterAndThePasswordStaysInItsField) {
    int submitted = 0;
    password->setDisplayAsPassword(true);
    password->enter.connect(lifetime, [&] { ++submitted; });

    click({60, 30});
    type("alicx");
    QTest::keyClick(&native, Qt::Key_Backspace);
    type("e");
    QTest::keyClick(&native, Qt::Key_Tab);
    type("s3cret");
    QTest::keyClick(&native, Qt::Key_Return);
    EXPECT_EQ(name->text(), "alice");
    EXPECT_EQ(password->text(), "s3cret");
    EXPECT_EQ(submitted, 1);
    // The editor shows six dots for the six letters, while the field's text above holds the real
    // password.
    EXPECT_EQ(native.activeFocusItem()->property("displayText").toString(), "••••••");

    // A known text shows that copying from the password field leaves the clipboard alone.
    QGuiApplication::clipboard()->setText("before");
    QTest::keySequence(&native, QKeySequence::SelectAll);
    QTest::keySequence(&native, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    // Emptied by the program while the other field has the focus. When the focus comes back, undo
    // must not bring "alice" back.
    name->setText("");
    QTest::keyClick(&native, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(name->hasFocus());
    QTest::keySequence(&native, QKeySequence::Undo);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(password->text(), "s3cret");
}

TEST_F(TextEditorTest, LimitsHoldForTypingAndPastingAndTheCaretStays) {
    name->setRestrict("0-9.");
    name->setMaxChars(6);
    name->setText("19");
    name->setFocus();
    QTest::keyClick(&native, Qt::Key_Left);
    // The caret stands between 1 and 9. The x is refused, and the 3 still lands right behind the
    // 2.
    type("2x3");
    EXPECT_EQ(name->text(), "1239");

    // The letter is dropped from the paste. Of 45678 just 45 fits, since 1239 leaves two of the
    // six places free.
    QGuiApplication::clipboard()->setText("4a5678");
    QTest::keySequence(&native, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "123459");
    EXPECT_EQ(native.activeFocusItem()->property("text").toString(), "123459");
}

TEST_F(TextEditorTest, AnInputMethodsTextCountsOnceItIsCommitted) {
    name->setFocus();
    // Text that is still being composed belongs to the editor; the field's text stays empty until
    // the commit.
    QInputMethodEvent composing("niu", {});
    QCoreApplication::sendEvent(native.focusObject(), &composing);
    EXPECT_EQ(name->text(), "");

    QInputMethodEvent committed;
    committed.setCommitString("牛");
    QCoreApplication::sendEvent(native.focusObject(), &committed);
    EXPECT_EQ(name->text(), "牛");
}

TEST_F(TextEditorTest, EnterBreaksTheLineOfAMultilineInput) {
    name->setMultiline(true);
    name->setFocus();
    // The tag must come back as typed and not be taken for markup.
    type("<b>a");
    QTest::keyClick(&native, Qt::Key_Return);
    type("b");
    QTest::keyClick(&native, Qt::Key_Tab);
    EXPECT_EQ(name->text(), "<b>a\nb");
    EXPECT_TRUE(password->hasFocus());
}

TEST_F(TextEditorTest, TheTextDoesNotJumpWhenTheEditorOpensWhereverTheFieldGoes) {
    name->setText("HHH");
    name->setFocus();
    // The window and the field change after the editor has opened, so the editor has to follow
    // both.
    resize({1000, 600});
    name->setPosition(120, 200);
    // The blinking caret is bright too and would widen the measured rectangle.
    native.activeFocusItem()->setProperty("cursorVisible", false);
    const QRect edited = ink();
    name->clearFocus();
    const QRect resting = ink();

    ASSERT_FALSE(resting.isEmpty());
    EXPECT_LE((edited.topLeft() - resting.topLeft()).manhattanLength(), 2);
    EXPECT_LE((edited.bottomRight() - resting.bottomRight()).manhattanLength(), 3);
}

TEST_F(TextEditorTest, ItClosesUnderADialogAndWithItsFormAndKeysThenReachTheStage) {
    name->setFocus();
    const auto cover = root.add<Quad>(400, 300);
    // The field is found to be covered when a frame is made, so one has to pass before the check.
    waitForFrame();
    EXPECT_FALSE(name->hasFocus());
    cover->removeFromParent();

    password->setFocus();
    // The form, with the field that is just telling of the key, is taken down inside its own
    // handler. The key event must survive that.
    password->enter.connect(lifetime, [this] {
        root.removeChildren();
        password.reset();
    });
    QTest::keyClick(&native, Qt::Key_Enter);

    std::vector<int> keys;
    stage.keyDown.connect(lifetime, [&](const KeyEvent& event) { keys.push_back(event.key); });
    // Takes the Back key before the stage hears of it, so A is the one key recorded.
    NativeStage::Obj().keyDown.connect(lifetime, [](KeyPress& press) { press.consumed = press.key == Qt::Key_Back; });
    type("a");
    QTest::keyClick(&native, Qt::Key_Back);
    EXPECT_THAT(keys, ElementsAre(Qt::Key_A));
}

} // namespace
} // namespace vx

/*
 * Gives tests a visible, active window and ways to resize it, click in it and wait for its frames.
 * The constructor returns after a first frame is drawn, and the waits run events until the awaited
 * state comes or count as failures.
 */
#pragma once

#include "engine/base/Guard.h"
#include "engine/render/RenderEngine.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"
#include "support/EventLoop.h"

#include <QQuickWindow>
#include <QTest>

namespace vx {

/// A shown window whose stage of 400 by 300 lies on it pixel for pixel.
class WindowFixture : public EngineTest {
protected:
    WindowFixture() {
        failureReported().connect(lifetime, [](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
        // Connected before the window is shown, so that the first frame is counted.
        engine.frameDrawn.connect(lifetime, [this] { ++frames; });
        engine.setUpRender();
        engine.setupBaseScreenSize(400, 300, 2, {2});
        window.show();
        native.requestActivate();
        EXPECT_TRUE(waitUntil([this] { return frames > 0 && native.isActive(); }));
    }

    void resize(QSize size) {
        native.resize(size);
        EXPECT_TRUE(waitUntil([&] { return NativeStage::Obj().size() == size; }));
    }

    void waitForFrame() {
        // The count is copied when the wait begins, so frames drawn earlier do not satisfy it.
        EXPECT_TRUE(waitUntil([this, before = frames] { return frames > before; }));
    }

    void click(QPoint position) { QTest::mouseClick(&native, Qt::LeftButton, {}, position); }

    Window window{{400, 300}};
    // Refers into the window, which must therefore be declared first.
    QQuickWindow& native = window.quickWindow();
    RenderEngine& engine = RenderEngine::Obj();
    Stage& stage = engine.stage();
    Sprite& root = engine.root();
    int frames = 0;
};

} // namespace vx

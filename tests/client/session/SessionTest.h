/*
 * Gives session tests one shared list of calls, which screens on the director's stack and handlers
 * of a test write to. A test acts, then compares the list through takeCalls, which also empties
 * it, so each check sees just what happened since the last.
 */
#pragma once

#include "client/session/Director.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"

namespace vx {

/// A screen that notes each call of the stack as "<name> <call>".
class RecordingScreen : public Screen {
public:
    RecordingScreen(const QString& name, QStringList& calls) : calls(calls) { setName(name); }

    void note(const QString& call) { calls << name() + ' ' + call; }

    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void focus() override { note("focus"); }
    void unfocus() override { note("unfocus"); }

private:
    QStringList& calls;
};

class SessionTest : public EngineTest {
protected:
    std::shared_ptr<RecordingScreen> screen(const QString& name) { return make<RecordingScreen>(name, calls); }

    // Clears the list after the push, so the calls that the push itself raised do not show up in
    // the test.
    std::shared_ptr<RecordingScreen> pushed(const QString& name) {
        const auto result = screen(name);
        director.push(*result);
        calls.clear();
        return result;
    }

    QStringList takeCalls() { return std::exchange(calls, {}); }

    FakePlatform platform;
    Director& director = Director::instance();
    QStringList calls;
};

} // namespace vx

/*
 * Checks how the director runs its stack of screens: which calls a change makes, which screen is
 * shown, who has the focus and who receives a broadcast message. Recording screens write their
 * calls into one shared list, and takeCalls() empties it, so an expectation sees what happened
 * since the last look. screen() makes a screen without putting it on the stack, while pushed()
 * does both. Messages travel from the top of the stack down.
 */
#include "client/protocol/SessionMessages.h"
#include "client/protocol/TableMessages.h"
#include "client/session/SessionTest.h"
#include "engine/base/Guard.h"
#include "engine/render/RenderEngine.h"
#include "support/FakePreloader.h"

namespace vx {
namespace {

using namespace testing;

class DirectorTest : public SessionTest {
protected:
    // Runs from bottom to top, so the last name is the top screen.
    QStringList stack() const { return namesOf(director.screens()); }
    QStringList shown() const { return namesOf(director.ScreenLayer().children()); }

    // The handler keeps a reference to the screen, which therefore has to outlive the broadcast.
    // The further action runs after the note, so a test can change the stack or throw in the
    // middle of a delivery.
    void notePongs(RecordingScreen& screen, std::function<void()> then = [] {}) {
        screen.on<PongData>(lifetime, [&screen, then] {
            screen.note("pong");
            then();
        });
    }

private:
    static QStringList namesOf(const auto& objects) {
        QStringList names;
        for (const auto& object : objects)
            names << object->name();
        return names;
    }
};

TEST_F(DirectorTest, EachChangeOfTheStackMakesItsOwnCallsAndShowsTheTopAlone) {
    const auto a = screen("a"), b = screen("b"), c = screen("c");
    // The steps build on each other: each starts from the stack the previous one left, so their
    // order matters. Replacing the top by itself does nothing, pushing a screen from lower down
    // moves it up without an exit, and removing one below the top makes no focus calls.
    const struct {
        std::function<void()> change;
        QStringList calls;
        QStringList stack;
    } steps[] = {
        {[&] { director.replace(*a); }, {"a enter", "a focus"}, {"a"}},
        {[&] { director.replace(*a); }, {}, {"a"}},
        {[&] { director.push(*b); }, {"a unfocus", "b enter", "b focus"}, {"a", "b"}},
        {[&] { director.push(*a); }, {"b unfocus", "a enter", "a focus"}, {"b", "a"}},
        {[&] { director.SwapScreen(*c); }, {"c focus"}, {"b", "a", "c"}},
        {[&] { director.remove(*a); }, {"a exit"}, {"b", "c"}},
        {[&] { director.replace(*a); }, {"c unfocus", "c exit", "b unfocus", "a enter", "a focus"}, {"b", "a"}},
        {[&] { director.remove(*a); }, {"a unfocus", "a exit", "b focus"}, {"b"}},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(takeCalls(), step.calls);
        EXPECT_EQ(stack(), step.stack);
        EXPECT_THAT(shown(), ElementsAre(step.stack.last()));
    }

    director.push(*c);
    calls.clear();
    // With false the screen below is neither focused nor shown, although "b" is still on the
    // stack.
    director.remove(*c, false);
    EXPECT_THAT(takeCalls(), ElementsAre("c unfocus", "c exit"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(DirectorTest, FindsTheUpperOfTwoScreensWithOneName) {
    pushed("table");
    const auto upper = pushed("table");
    pushed("other");

    EXPECT_EQ(director.getExistingScreenByName("table"), upper.get());
    EXPECT_EQ(director.getExistingScreenByName("none"), nullptr);
}

TEST_F(DirectorTest, DeliversFromTheTopToThoseWhoWereAndStillAreOnTheStack) {
    const auto late = screen("late");
    const auto bottom = pushed("bottom"), middle = pushed("middle"), top = pushed("top");
    notePongs(*late);
    notePongs(*bottom);
    notePongs(*middle);
    // The top handler changes the stack during the delivery. "middle" is removed before its turn
    // and "late" arrives after the start, so neither may receive the message.
    notePongs(*top, [&] {
        director.remove(*middle);
        director.SwapScreen(*late);
    });

    director.broadcastMessage(PongData());
    // The filter drops the exit and focus calls that the handler's own changes cause.
    EXPECT_THAT(takeCalls().filter("pong"), ElementsAre("top pong", "bottom pong"));
}

TEST_F(DirectorTest, AFailingHandlerIsReportedAndDoesNotKeepTheMessageFromTheOthers) {
    QStringList failures;
    failureReported().connect(lifetime, [&](const QString& failure) { failures << failure; });
    notePongs(*pushed("bottom"));
    // Notes first and throws then, so "top pong" is in the list although the handler fails.
    notePongs(*pushed("top"), [] { throw Error("broken"); });

    director.broadcastMessage(PongData());
    EXPECT_THAT(takeCalls(), ElementsAre("top pong", "bottom pong"));
    EXPECT_THAT(failures, ElementsAre("broken"));
}

/// A sub-state made by its class, from its screen and further arguments.
class SubState : public RecordingScreen {
public:
    // The owner is supplied by changeState, which passes on the arguments it was given after it;
    // the test hands over just the calls.
    SubState(Screen& owner, QStringList& calls) : RecordingScreen(owner.name() + "'s state", calls) {
        on<PongData>(&SubState::handlePong);
    }

private:
    void handlePong(const PongData& /*pong*/) { note("pong"); }
};

TEST_F(DirectorTest, ASubStateTakesTheScreensMessagesAndABlockingScreenKeepsThem) {
    notePongs(*pushed("bottom"));
    const auto top = pushed("top"), first = screen("first");
    notePongs(*top);
    // Keeps the message from "bottom", which has a handler as well and would otherwise note it.
    top->blockMessage = true;

    top->changeState(first);
    // Replacing a state makes the old one exit before the new one enters. The new one then takes
    // the pong, so the handler of "top" itself stays silent.
    top->changeState<SubState>(calls);
    director.broadcastMessage(PongData());
    EXPECT_THAT(takeCalls(), ElementsAre("first enter", "first exit", "top's state enter", "top's state pong"));
}

class Table : public RecordingScreen {
public:
    Table(const QString& name, QStringList& calls) : RecordingScreen(name, calls) {
        // Lets a quit through just when its tableActorId is this screen's own name.
        onOwnTable<PlayerQuitData>(&Table::handlePlayerQuit);
    }

private:
    void handlePlayerQuit(const PlayerQuitData& quit) { note("quit " + numberText(quit.userId)); }
};

TEST_F(DirectorTest, ATableHearsOnlyItsOwnMessagesAlsoAfterItsTimeInThePool) {
    const auto one = make<Table>("one", calls), two = make<Table>("two", calls);
    // Ends the lifetime before the push, as for a screen that was put aside. The quit must still
    // arrive, and once, after the screen enters again.
    two->lifetime().end();
    director.push(*one);
    director.push(*two);
    calls.clear();

    PlayerQuitData quit;
    quit.tableActorId = "two";
    quit.userId = 7;
    director.broadcastMessage(quit);
    EXPECT_THAT(takeCalls(), ElementsAre("two quit 7"));
}

TEST_F(DirectorTest, WithAWindowForEachTableTheFocusFollowsTheWindows) {
    // Stands for a platform with one window per table. While no window is chosen it falls back to
    // the base class, whose view is the engine's root.
    struct Host : FakePreloader {
        bool NeedMultipleWindows() const override { return true; }
        DisplayObjectContainer& GetFocusWindowView() override {
            return focused ? *focused : FakePreloader::GetFocusWindowView();
        }
        DisplayObjectContainer* focused = nullptr;
    } host;
    EXPECT_EQ(&host.GetFocusWindowView(), &RenderEngine::Obj().root());
    director.initialize(host);
    const auto lobby = pushed("lobby"), table = screen("table");
    // Has to be set before the push, which treats a game screen differently here: the lobby gets
    // no unfocus call and stays shown in the main window.
    table->isGameScreen = true;

    director.push(*table);
    EXPECT_THAT(takeCalls(), ElementsAre("table enter", "table focus"));
    EXPECT_THAT(shown(), ElementsAre("lobby"));
    // Though the table is on top of the stack, the focused window is still the root, which belongs
    // to the lobby.
    EXPECT_EQ(director.GetFocusScreen(), lobby.get());

    host.focused = table.get();
    EXPECT_EQ(director.GetFocusScreen(), table.get());
    host.focused = &RenderEngine::Obj().root();
    EXPECT_EQ(director.GetFocusScreen(), lobby.get());
}

} // namespace
} // namespace vx

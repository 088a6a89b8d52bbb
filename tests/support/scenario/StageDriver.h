#pragma once

#include "engine/base/Guard.h"
#include "engine/base/ManualClock.h"
#include "engine/display/Stage.h"

namespace vx {

/// The player's eyes and finger. Input goes through the stage's own hit testing, and what a player could not do throws
/// an Error that says why.
///
/// A path names an object that is shown, by its own name and as many of its ancestors' as it takes: "okButton",
/// "Alert/okButton". Where several fit, it means the top-most; "row[0]" is the bottom-most of the rows, "row[1]" the
/// next.
class StageDriver {
public:
    /// A path or an object.
    class Target {
    public:
        Target(const char* path) : path(path) {}
        Target(QString path) : path(std::move(path)) {}
        Target(DisplayObject& object) : object(&object) {}

    private:
        friend class StageDriver;
        QString path;
        DisplayObject* object = nullptr;
    };

    explicit StageDriver(ManualClock& clock) : time(clock) {}

    static Stage& stage();

    /// What is shown under the path, the bottom-most first.
    static std::vector<DisplayObject*> findAll(const QString& path);
    static bool isShown(const QString& path) { return !findAll(path).empty(); }
    static int countOf(const QString& path) { return int(findAll(path).size()); }

    template <typename View = DisplayObject>
    static View& find(const Target& target) {
        if (auto* view = dynamic_cast<View*>(&resolve(target)))
            return *view;
        throw Error(target.path + " is of another class");
    }

    /// The shown objects of a class, the bottom-most first.
    template <typename View>
    static std::vector<View*> viewsOf() {
        std::vector<View*> views;
        for (DisplayObject* object : shownObjectsIn(stage())) {
            if (auto* view = dynamic_cast<View*>(object))
                views.push_back(view);
        }
        return views;
    }

    /// The texts that are shown in the target, without markup and without empty ones, the bottom-most first.
    static QStringList textsIn(const Target& target);
    /// The same as one text with line breaks between them, which for a label, a button or an input is just its text.
    static QString textOf(const Target& target) { return textsIn(target).join('\n'); }
    static QStringList shownTexts() { return textsIn(stage()); }
    /// The top-most field that shows exactly this text.
    static DisplayObject& withText(const QString& text);

    /// Whether it is shown, and a touch somewhere on it would reach it.
    static bool canTap(const QString& path);
    static QPointF middleOf(const Target& target);

    /// No time passes in these, except that whatever they make due at once runs.
    void tap(const Target& target);
    void tapAt(QPointF point);
    /// Taps wherever the text is drawn, whether or not its field takes touches: for rows and the like.
    void tapText(const QString& text) { tapAt(middleOf(withText(text))); }
    /// Taps an input and makes the text its content, as far as its limits allow.
    void type(const Target& target, const QString& text);
    void pressKey(Qt::Key key);
    /// Turns the wheel over a place at which a touch would reach the target: by rows, where a notch down is {0, -3},
    /// or by a touchpad's distance on the stage.
    void turnWheel(const Target& target, QPointF rows, QPointF distance = {});

    /// Gives the place of the touch on the stage.
    QPointF press(const Target& target);
    void moveTo(QPointF point);
    void release();
    /// Presses, moves by this much of the stage over several frames, and lets go.
    void drag(const Target& target, QPointF distance);

    /// The names and texts of all that is shown, as an indented tree.
    static QString describeStage();

private:
    static std::vector<DisplayObject*> shownObjectsIn(DisplayObject& root);
    static DisplayObject& resolve(const Target& target);
    static QPointF reachablePlaceOf(const Target& target);
    void input(const std::function<void()>& event);

    ManualClock& time;
    QPointF finger;
};

} // namespace vx

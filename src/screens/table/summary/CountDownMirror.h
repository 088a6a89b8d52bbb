#pragma once

#include "engine/base/Lifetime.h"

#include <optional>

namespace vx {

class DisplayObject;
class TableStatus;

/// Keeps a view in step with a table's count-down. It takes frames only while the count-down runs and the view is on
/// the stage.
class CountDownMirror {
public:
    /// Is told how much of the time has passed, from 0 to 1, or none while the count-down is stopped.
    using Show = std::function<void(std::optional<double> progress)>;

    CountDownMirror(DisplayObject& view, TableStatus& status, Show show);

private:
    void restart();
    /// Tells whether there is time left.
    bool showProgress();

    DisplayObject& view;
    TableStatus& status;
    Show show;
    Lifetime frames;
    Lifetime listening;
};

} // namespace vx

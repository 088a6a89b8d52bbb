#pragma once

#include "app/CommandLine.h"
#include "support/Scenario.h"

#include <iostream>

namespace vx {

/// The base of tests that stage a screen for `scripts/screenshots`, which chooses the language and the window's size.
class Screenshots : public Scenario {
protected:
    Screenshots() {
        options.language = qEnvironmentVariable("VX_SCREENSHOT_LANGUAGE", "en_US");
        options.windowSize = parseWindowSize(size).value();
    }

    /// Under ctest, where the point is only that the views can be built, nothing is drawn.
    void shoot(const QString& name) const {
        if (qEnvironmentVariableIsSet("VX_SCREENSHOT_DIR"))
            std::cout << screenshot(name + '-' + options.language + '-' + size).toStdString() << std::endl;
    }

private:
    const QString size = qEnvironmentVariable("VX_SCREENSHOT_SIZE", "1024x768");
};

} // namespace vx

#include "engine/platform/WarmUp.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace vx {

WarmUp::WarmUp()
    : thread([made = applicationMade.get_future()]() mutable {
          FcInit();
          if (made.get())
              QFontDatabase::families();
      }) {}

WarmUp::~WarmUp() {
    finish();
}

void WarmUp::fillFontDatabase() {
    if (!std::exchange(isAnswered, true))
        applicationMade.set_value(true);
}

void WarmUp::finish() {
    if (!std::exchange(isAnswered, true))
        applicationMade.set_value(false);
    if (thread.joinable())
        thread.join();
}

} // namespace vx

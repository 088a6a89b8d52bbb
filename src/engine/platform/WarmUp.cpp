#include "engine/platform/WarmUp.h"

#include "engine/base/RunAhead.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace vx {

// The one thread first reads fontconfig's files, which takes a good part of the whole, while Qt loads its platform;
// then Qt's list, for which it waits until the QGuiApplication exists. Its futures hand over nothing but the moment:
// fontconfig and Qt's font database guard their own state.
WarmUp::WarmUp()
    : reading(runAhead([exists = applicationExists.get_future().share()] {
          FcInit();
          if (exists.get())
              QFontDatabase::families();
      })) {}

WarmUp::~WarmUp() {
    // Without a QGuiApplication, the thread ends after fontconfig, and this waits for it.
    if (reading.valid())
        applicationExists.set_value(false);
}

std::future<void> WarmUp::readFamilies() {
    applicationExists.set_value(true);
    return std::move(reading);
}

} // namespace vx

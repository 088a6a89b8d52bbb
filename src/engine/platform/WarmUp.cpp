#include "engine/platform/WarmUp.h"

#include <QFontDatabase>

namespace vx {

WarmUp::WarmUp() : thread([] { QFontDatabase::families(); }) {}

} // namespace vx

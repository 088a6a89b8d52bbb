#include "engine/platform/WarmUp.h"

#include "engine/base/RunAhead.h"

#include <QFontDatabase>

namespace vx {

WarmUp::WarmUp() : readingFonts(runAhead([] { QFontDatabase::families(); })) {}

} // namespace vx

#pragma once

#include "screens/table/SitDownButtons.h"

namespace vx {

using NNSitDownButtons = SitDownButtons;

} // namespace vx

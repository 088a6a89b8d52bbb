#pragma once

#include "engine/layout/UISettings.h"

namespace vx {

/// The settings of the symbol "domain/linkage", drawn from the named atlas, or else from the one named like the domain.
UISettings viewSettings(const QString& path, const QString& atlas = {});

/// The same layout node, drawn from another atlas.
UISettings withAtlas(UISettings settings, const QString& atlas);

} // namespace vx

#pragma once

#include "engine/platform/DeviceFacts.h"

namespace vx {

/// Puts the real device behind the native stage, the local store, the credential store, the sound output, the browser
/// and the clipboard. Tests use `FakePlatform` in its place.
void installSystemServices(DeviceFacts facts);

} // namespace vx

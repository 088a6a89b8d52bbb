#pragma once

#include "support/SourceError.h"

#include <vector>

namespace vx::pack {

using Command = std::vector<std::string>;

/// Runs a program, without a shell. Its failure is an error at the given place, with what it printed.
void run(Command command, const Place& place);

} // namespace vx::pack

#pragma once

#include "support/Value.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace vx::pack {

/// A mistake in an expression; whoever evaluates it adds the place.
struct ExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double numberOf(const Value& value);
double radians(double degrees);

/// Calls one of the functions that expressions may use.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

} // namespace vx::pack

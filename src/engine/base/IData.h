#pragma once

#include "engine/base/Json.h"

namespace vx {

/// A record that fills itself from decoded JSON.
class IData {
public:
    virtual ~IData() = default;

    /// Says whether the record now holds usable data. Throws when a required member is missing, and then leaves the
    /// record filled as far as it got.
    virtual bool loadFrom(const Json& data) = 0;
};

} // namespace vx

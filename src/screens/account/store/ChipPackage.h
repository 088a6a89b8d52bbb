#pragma once

#include "engine/base/IData.h"
#include "engine/base/Json.h"

namespace vx {

/// A package of chips that the operator sells. Its texts are the server's, as they came.
struct ChipPackage {
    QString itemDesc;
    QString itemPrice;
    QString crossedValue;
    QString productUrl;

    bool hasCrossedValue() const { return !crossedValue.isEmpty() && crossedValue != "0"; }
};

/// The packages on sale. There is one list for the whole run.
struct ChipPackageListData : IData {
    std::vector<ChipPackage> items;

    /// An answer that could not be opened leaves the list alone; a package that is none ends it.
    bool loadFrom(const Json& content) override;
};

} // namespace vx

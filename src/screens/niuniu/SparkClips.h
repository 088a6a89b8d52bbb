#pragma once

#include "client/widgets/PooledClips.h"

namespace vx {

/// The sparks over the label of a niu from 1 to 9. Like the two below, it is placed by its middle.
class UIBullSparkClip : public PooledClip<UIBullSparkClip> {
public:
    static constexpr bool REWINDS_IN_POOL = true;

    UIBullSparkClip() : PooledClip("bullSparkClip") { alignPivot(); }
};

/// The rays behind the label of a niuniu.
class UIBull2SparkBackClip : public PooledClip<UIBull2SparkBackClip> {
public:
    static constexpr bool REWINDS_IN_POOL = true;

    UIBull2SparkBackClip() : PooledClip(EmbeddedAssets::SPARKS_BEHIND_NIUNIU) { alignPivot(); }
};

/// The glints that then run over it.
class UIBull2SparkFrontClip : public PooledClip<UIBull2SparkFrontClip> {
public:
    static constexpr bool REWINDS_IN_POOL = true;

    UIBull2SparkFrontClip() : PooledClip(EmbeddedAssets::SPARKS_OVER_NIUNIU) { alignPivot(); }
};

} // namespace vx

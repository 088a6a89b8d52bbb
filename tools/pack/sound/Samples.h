#pragma once

#include "support/Bytes.h"

namespace vx::pack {

/// Mono sound as floating-point samples.
class Samples {
public:
    static constexpr int RATE = 44100;

    Samples() = default;
    explicit Samples(std::string_view raw);
    Bytes raw() const;

    void mixIn(const Samples& layer, double startSeconds, double gainDecibels);
    bool isSilent() const { return peak() == 0; }
    /// Brings the loudest tenth of a second to the level, or as near as the ceiling for peaks allows.
    void level(double decibels, double ceilingDecibels);
    /// Cuts the inaudible end off and fades what is left, so that the sound never stops with a click.
    void finish();

private:
    double peak() const;
    double loudness() const;

    std::vector<float> values;
};

} // namespace vx::pack

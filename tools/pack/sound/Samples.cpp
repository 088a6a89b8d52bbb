/*
 * Holds the arithmetic on sound: layers are added into one buffer, scaled to a loudness and
 * trimmed at the end. Levels come in decibels and are turned into plain factors by amplitude,
 * where 0 is 1.0 and -20 is 0.1. Scaling divides by the measured loudness and peak, so the caller
 * must rule out silence first.
 */
#include "sound/Samples.h"

#include <algorithm>
#include <cmath>

namespace vx::pack {

namespace {

constexpr std::size_t LOUDNESS_WINDOW = Samples::RATE / 10;
constexpr std::size_t FADE_LENGTH = Samples::RATE / 100;
constexpr double INAUDIBLE_DECIBELS = -66;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

} // namespace

// Only whole floats are taken: 10 bytes give 2 samples.
Samples::Samples(std::string_view raw) : values(raw.size() / sizeof(float)) {
    raw.copy(reinterpret_cast<char*>(values.data()), values.size() * sizeof(float));
}

Bytes Samples::raw() const {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)};
}

void Samples::mixIn(const Samples& layer, double startSeconds, double gainDecibels) {
    // The start must not be negative, as it becomes an unsigned index.
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * RATE));
    const auto gain = static_cast<float>(amplitude(gainDecibels));
    values.resize(std::max(values.size(), start + layer.values.size()));
    for (std::size_t i = 0; i < layer.values.size(); ++i)
        values[start + i] += layer.values[i] * gain;
}

void Samples::level(double decibels, double ceilingDecibels) {
    // The smaller gain wins. With loudness 0.05, peak 0.5, level -20 and ceiling -4, the level
    // asks for 0.1 / 0.05 = 2, but the ceiling allows only 0.631 / 0.5 = 1.26.
    const auto gain =
        static_cast<float>(std::min(amplitude(decibels) / loudness(), amplitude(ceilingDecibels) / peak()));
    for (float& value : values)
        value *= gain;
}

void Samples::finish() {
    const double threshold = amplitude(INAUDIBLE_DECIBELS);
    while (!values.empty() && std::abs(values.back()) < threshold)
        values.pop_back();
    const std::size_t length = std::min(FADE_LENGTH, values.size());
    // Runs backwards from the end: the last sample is multiplied by 0, the one before it by 1/441
    // in a full fade.
    for (std::size_t i = 0; i < length; ++i)
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

double Samples::peak() const {
    float highest = 0;
    for (const float value : values)
        highest = std::max(highest, std::abs(value));
    return highest;
}

// Keeps a running sum of squares over the last 4410 samples and returns the root mean square of
// the loudest stretch. A shorter sound is still divided by the whole window, so it counts as
// quieter.
double Samples::loudness() const {
    double energy = 0, highest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        energy += std::pow(values[i], 2);
        if (i >= LOUDNESS_WINDOW)
            energy -= std::pow(values[i - LOUDNESS_WINDOW], 2);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / LOUDNESS_WINDOW);
}

} // namespace vx::pack

#include "sound/Samples.h"

#include <algorithm>
#include <cmath>

namespace vx::pack {

namespace {

constexpr std::size_t loudnessWindow = Samples::rate / 10;
constexpr std::size_t fadeLength = Samples::rate / 100;
constexpr double inaudibleDecibels = -66;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

} // namespace

Samples::Samples(std::string_view raw) : values_(raw.size() / sizeof(float)) {
    raw.copy(reinterpret_cast<char*>(values_.data()), values_.size() * sizeof(float));
}

Bytes Samples::raw() const {
    return {reinterpret_cast<const char*>(values_.data()), values_.size() * sizeof(float)};
}

void Samples::mixIn(const Samples& layer, double startSeconds, double gainDecibels) {
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * rate));
    const auto gain = static_cast<float>(amplitude(gainDecibels));
    values_.resize(std::max(values_.size(), start + layer.values_.size()));
    for (std::size_t i = 0; i < layer.values_.size(); ++i)
        values_[start + i] += layer.values_[i] * gain;
}

void Samples::level(double decibels, double ceilingDecibels) {
    const auto gain =
        static_cast<float>(std::min(amplitude(decibels) / loudness(), amplitude(ceilingDecibels) / peak()));
    for (float& value : values_)
        value *= gain;
}

void Samples::finish() {
    const double threshold = amplitude(inaudibleDecibels);
    while (!values_.empty() && std::abs(values_.back()) < threshold)
        values_.pop_back();
    const std::size_t length = std::min(fadeLength, values_.size());
    for (std::size_t i = 0; i < length; ++i)
        values_[values_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

double Samples::peak() const {
    float highest = 0;
    for (const float value : values_)
        highest = std::max(highest, std::abs(value));
    return highest;
}

double Samples::loudness() const {
    double energy = 0, highest = 0;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        energy += std::pow(values_[i], 2);
        if (i >= loudnessWindow)
            energy -= std::pow(values_[i - loudnessWindow], 2);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / loudnessWindow);
}

} // namespace vx::pack

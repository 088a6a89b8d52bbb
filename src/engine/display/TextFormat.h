#pragma once

#include "engine/display/Color.h"

#include <QString>

#include <numbers>

namespace vx {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Reads "left", "center" or "right". Anything else is left.
HAlign hAlignFromName(const QString& name);
/// Reads "top", "center" or "bottom". Anything else is the centre.
VAlign vAlignFromName(const QString& name);

/// How a text looks.
struct TextFormat {
    QString font{}; ///< A name of `Fonts`; empty for the device's font.
    double size = 16;
    Rgb color = BLACK;
    bool bold = false;
    bool underline = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Room between letters as a share of the size. It applies only to a text whose letters are all Latin capitals.
    double letterSpacing = 0;
    /// From baseline to baseline as a share of the size; 0 for the usual one. Thai and Khmer always get the room they
    /// need.
    double lineHeight = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A copy of the text drawn just behind it. Dark text casts none, since that would only smudge it.
struct TextShadow {
    ColorTransform shadowColorTransform{0, 0, 0, 1}; ///< Makes the shadow's colour from the text's.
    double shadowAngle = std::numbers::pi / 2;       ///< Radians, clockwise from the right.

    bool operator==(const TextShadow&) const = default;
};

} // namespace vx

#pragma once

#include "layout/Amf.h"
#include "support/Scope.h"

namespace vx::pack {

struct Point {
    double x = 0, y = 0;
};

struct Size {
    double width = 0, height = 0;
};

/// Where and how a child is shown: its keys `at` or `center`, `scale`, `rotation`, `alpha` and `visible`.
struct Placement {
    static constexpr std::string_view KEYS = "at center scale rotation alpha visible";

    Placement(const Yaml& child, const Scope& scope, Point origin);

    /// The top left corner of something of this size, were it neither scaled nor turned.
    Point corner(Size shown) const;
    /// Writes the placement into a node that is `natural` in its own space and `shown` before `scale`.
    void applyTo(Amf& node, Size natural, Size shown) const;

    Point anchor;
    bool centered = false;
    std::optional<Size> size;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

} // namespace vx::pack

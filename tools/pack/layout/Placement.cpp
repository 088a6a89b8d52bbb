/*
 * Reads the placement keys of an entry and writes them into a node as a matrix, opacity and
 * visibility. The constructor resolves all values at once in the given scope and adds the origin
 * to the anchor; corner() and applyTo() then work from the stored numbers. Values that equal the
 * defaults are left out of the node.
 */
#include "layout/Placement.h"

#include "support/Functions.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vx::pack {

namespace {

/// The client reads a stored opacity of 0 as 1.
constexpr double FAINTEST = 1e-6;

std::string matrixText(const std::array<double, 6>& matrix) {
    std::string text;
    for (const double number : matrix) {
        std::array<char, 512> buffer;
        // Rounding to nine decimals removes the noise of sin and cos, and adding 0.0 turns -0 into
        // 0. The comparison with the identity matrix in applyTo() relies on both.
        const double rounded = std::round(number * 1e9) / 1e9 + 0.0;
        text += text.empty() ? "" : ",";
        text.append(buffer.data(),
                    std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed).ptr);
    }
    return text;
}

} // namespace

Placement::Placement(const Yaml& child, const Scope& scope, Point origin) : anchor(origin) {
    centered = child.find("center") != nullptr;
    if (centered && child.find("at"))
        child.fail("give either at or center");
    if (const Yaml* box = child.find(centered ? "center" : "at")) {
        const auto& numbers = box->items();
        if (numbers.size() != 2 && numbers.size() != 4)
            box->fail("expected [x, y] or [x, y, w, h]");
        anchor = {origin.x + scope.number(numbers[0]), origin.y + scope.number(numbers[1])};
        if (numbers.size() == 4)
            size = Size{scope.number(numbers[2]), scope.number(numbers[3])};
        if (size && (size->width < 0 || size->height < 0))
            box->fail("the size is negative");
    }
    if (const Yaml* factors = child.find("scale")) {
        const auto numbers = factors->oneOrMany();
        if (numbers.empty() || numbers.size() > 2)
            factors->fail("expected one factor or [sx, sy]");
        // A single factor is front and back at once, so it serves both axes.
        scale = {scope.number(numbers.front()), scope.number(numbers.back())};
    }
    if (const Yaml* degrees = child.find("rotation"))
        rotation = radians(scope.number(*degrees));
    if (const Yaml* opacity = child.find("alpha"))
        alpha = scope.number(*opacity);
    if (const Yaml* shown = child.find("visible"))
        visible = scope.holds(*shown);
}

Point Placement::corner(Size shown) const {
    return centered ? Point{anchor.x - shown.width / 2, anchor.y - shown.height / 2} : anchor;
}

void Placement::applyTo(Amf& node, Size natural, Size shown) const {
    // Equal sizes skip the division, which would give NaN for 0 / 0.
    const double scaleX = scale.x * (shown.width == natural.width ? 1 : shown.width / natural.width);
    const double scaleY = scale.y * (shown.height == natural.height ? 1 : shown.height / natural.height);
    const double cos = std::cos(rotation), sin = std::sin(rotation);
    const double a = scaleX * cos, b = scaleX * sin, c = -scaleY * sin, d = scaleY * cos;
    // A centred child turns and scales about its middle. For a natural size of 100 x 50 centred on
    // (200, 100) with scale 2, the offset is 200 - 2 * 50 = 100 and 100 - 2 * 25 = 50.
    const Point pivot = centered ? Point{natural.width / 2, natural.height / 2} : Point{};
    const std::string matrix =
        matrixText({a, b, c, d, anchor.x - a * pivot.x - c * pivot.y, anchor.y - b * pivot.x - d * pivot.y});
    if (matrix != "1,0,0,1,0,0")
        node.set("transform", Amf().set("matrix", matrix));
    if (alpha != 1)
        node.set("alpha", std::max(alpha, FAINTEST));
    if (!visible)
        node.set("visible", false);
}

} // namespace vx::pack
